// The Nordic languages and Polish through the real program, each from its
// Debian packages (skipped, with their names, where they are missing):
// matched pseudowords for a reference with its own letters, batch words of
// its syllable list, and --clean refused for want of a rude-word list.
// Swedish and Norwegian lists are Latin-1: read converted, not one of their
// lines is left out.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "piped_run.h"

namespace trombal::e2e {
namespace {

struct LanguageCase {
  const char* code;
  const char* word_list;
  const char* patterns;
  const char* packages;
  const char* reference;
  bool large_list = false;  // millions of words: minutes to measure against under the sanitizers
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LanguageRow : public ::testing::TestWithParam<LanguageCase> {
 protected:
  PipedResult run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), TROMBAL_BINARY);
    PipedOptions options;
    options.directory = (std::filesystem::path(TROMBAL_SOURCE_DIR) / "data").string();
    options.timeout = std::chrono::seconds(60);
    return run_piped(arguments, options);
  }
  void SetUp() override {
    for (const char* path : {GetParam().word_list, GetParam().patterns})
      if (::access(path, R_OK) != 0) GTEST_SKIP() << path << " is missing: install " << GetParam().packages;
  }
};

TEST_P(LanguageRow, DrawsRefusesCleanAndMatches) {
  const LanguageCase& c = GetParam();
  const std::string language = std::string("--language=") + c.code;
  const PipedResult batch = run({"-n", "5", "--seed=1", language});
  ASSERT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(lines_of(batch.out).size(), 5U) << batch.out;

  const PipedResult clean = run({"-n", "1", "--clean", language});
  EXPECT_EQ(clean.status, 1);
  EXPECT_EQ(clean.out, "");
  EXPECT_EQ(clean.err, std::string("trombal: pas de liste de mots grossiers pour la langue « ") + c.code +
                           " » : --clean ne peut pas servir\n");

  if (sanitized && c.large_list) GTEST_SKIP() << "--like on " << c.word_list << " is left to the plain build";
  const PipedResult like = run({std::string("--like=") + c.reference, "-n", "3", "--seed=1", language});
  ASSERT_EQ(like.status, 0) << like.err;
  EXPECT_EQ(like.err, "") << "a line of the list left out";
  const std::vector<std::string> matched = lines_of(like.out);
  ASSERT_EQ(matched.size(), 3U) << like.out;
  for (const std::string& line : matched) {
    ASSERT_TRUE(line.starts_with(std::string(c.reference) + "\t")) << line;
    EXPECT_GT(line.size(), std::string(c.reference).size() + 1) << line;
    EXPECT_NE(line.substr(std::string(c.reference).size() + 1), c.reference);
  }
}

// With German's patterns hidden (a private mount over their folder), every
// word tool that cuts German words says which package is missing, in one
// line, before any work. Needs a mount namespace: root, or skipped.
TEST(LanguageMissing, EveryToolThatCutsNamesThePackageInOneLine) {
  const std::string data = (std::filesystem::path(TROMBAL_SOURCE_DIR) / "data").string();
  const std::vector<std::string> hidden = {"/usr/bin/unshare", "-m", "sh", "-c",
                                           "mount -t tmpfs none /usr/share/hyphen && exec \"$0\" \"$@\""};
  std::vector<std::string> probe = hidden;
  probe.push_back("true");
  if (::access("/usr/share/dict/ngerman", R_OK) != 0 || run_piped(probe).status != 0)
    GTEST_SKIP() << "no private mount here (unshare -m needs root), or wngerman missing";
  const std::string said =
      "trombal: la langue « de » n'est pas installée : il manque le paquet hyphen-de (apt-get install hyphen-de)\n";
  PipedOptions in_data;
  in_data.directory = data;
  const std::vector<std::vector<std::string>> tools = {{"--measure=Haus"}, {"-n", "2", "--format=csv"}, {"--like=Haus", "-n", "2"}};
  for (const std::vector<std::string>& arguments : tools) {
    std::vector<std::string> command = hidden;
    command.push_back(TROMBAL_BINARY);
    command.push_back("--language=de");
    command.insert(command.end(), arguments.begin(), arguments.end());
    const PipedResult result = run_piped(command, in_data);
    EXPECT_EQ(result.status, 1) << arguments[0];
    EXPECT_EQ(result.err, said) << arguments[0];
    EXPECT_EQ(result.out, "") << arguments[0];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageRow,
    ::testing::Values(
        LanguageCase{"da", "/usr/share/dict/danish", "/usr/share/hyphen/hyph_da_DK.dic", "wdanish hyphen-da", "blåbær"},
        LanguageCase{"nb", "/usr/share/dict/bokmaal", "/usr/share/hyphen/hyph_nb_NO.dic", "wnorwegian hyphen-no",
                     "søster"},
        LanguageCase{"sv", "/usr/share/dict/swedish", "/usr/share/hyphen/hyph_sv_SE.dic", "wswedish hyphen-sv", "blåbär"},
        LanguageCase{"pl", "/usr/share/dict/polish", "/usr/share/hyphen/hyph_pl_PL.dic", "wpolish hyphen-pl", "szkoła",
                     true}),
    [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace trombal::e2e
