// Names on the host: code page 437 bytes spelt in the locale's encoding.

#include "files/host_name_encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "files/text_files.h"
#include "files_fixture.h"

// glibc keeps the folder list of LOCPATH that each newlocale splits, and
// never frees it; the leak checker is told so, for this program's tests.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace trombal {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class ScopedLocale : public ScopedVariable {
 public:
  explicit ScopedLocale(const char* value) : ScopedVariable("LC_ALL", value) {}
};

// A Latin-1 locale made with localedef into a folder of its own, which
// LOCPATH then names: a fresh machine has no single-byte locale installed.
class Latin1Locale {
 public:
  static constexpr const char* name = "fr_FR.ISO-8859-1";

  Latin1Locale() {
    char pattern[] = "/tmp/trombal-locale-XXXXXX";
    if (!mkdtemp(pattern)) return;
    folder_ = pattern;
    // localedef may end with status 1 for mere warnings: the files tell.
    const std::string command = "localedef -i fr_FR -f ISO-8859-1 " + (folder_ / name).string() + " >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());
  }
  ~Latin1Locale() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  Latin1Locale(const Latin1Locale&) = delete;
  Latin1Locale& operator=(const Latin1Locale&) = delete;

  bool made() const { return !folder_.empty() && std::filesystem::exists(folder_ / name / "LC_CTYPE"); }
  std::string folder() const { return folder_.string(); }

 private:
  std::filesystem::path folder_;
};

TEST(HostNameEncoding, SpellsCodePage437InTheLocalesEncoding) {
  struct Case {
    const char* locale;
    std::string typed;
    std::string host;
  };
  const Case cases[] = {
      {"C.UTF-8", "caf\x82", "caf\xC3\xA9"},
      {"C.UTF-8", "CAF\x90.TXT", "CAF\xC3\x89.TXT"},
      {"C.UTF-8", "\x80\xFF", "\xC3\x87\xC2\xA0"},          // first and last of the upper half
      {"C.UTF-8", "\xDB\xE0", "\xE2\x96\x88\xCE\xB1"},     // a block and alpha
      {"C.UTF-8", "SONS.DAT", "SONS.DAT"},                 // plain ASCII unchanged
      {"C.UTF-8", "a\x7F~", "a\x7F~"},                     // 0x7F is ASCII, not its glyph
      // A plain locale, or one that is not there, counts as UTF-8.
      {"C", "caf\x82", "caf\xC3\xA9"},
      {"POSIX", "caf\x82", "caf\xC3\xA9"},
      {"xx_XX.NOWHERE", "caf\x82", "caf\xC3\xA9"},
  };
  for (const Case& c : cases) {
    const ScopedLocale locale(c.locale);
    EXPECT_EQ(host_spelling(c.typed), c.host) << c.locale << " " << ::testing::PrintToString(c.typed);
  }
}

// In a single-byte locale each glyph takes that set's byte for it; a glyph
// the set lacks (the blocks, here) keeps its code page 437 byte.
TEST(HostNameEncoding, SpellsCodePage437InASingleByteLocale) {
  const Latin1Locale latin1;
  ASSERT_TRUE(latin1.made()) << "localedef could not make " << Latin1Locale::name << " (package locales)";
  const ScopedVariable locale_path("LOCPATH", latin1.folder());
  const ScopedLocale locale(Latin1Locale::name);
  struct Case {
    std::string typed;
    std::string host;
  };
  const Case cases[] = {
      {"caf\x82", "caf\xE9"},        // e acute
      {"\x90T\x82.TXT", "\xC9T\xE9.TXT"},
      {"stra\xE1" "e", "stra\xDF" "e"},  // sharp s
      {"\xDB\xB0", "\xDB\xB0"},       // a block and a shade: not in Latin-1
      {"SONS.DAT", "SONS.DAT"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host_spelling(c.typed), c.host) << ::testing::PrintToString(c.typed);
}

class HostNames : public testing::FilesTest {
 protected:
  ScopedLocale locale_{"C.UTF-8"};
  FileSlots files_;
};

// A file created under an accented name is found again under it, in
// either letter case, and its directory holds only the UTF-8 spelling.
TEST_F(HostNames, AccentedNamesAreUtf8OnDisk) {
  std::filesystem::create_directory("d\xC3\xA9j\xC3\xA0");  // "déjà"
  files_.open_file("o", 2, "d\x82j\x85\\caf\x82");
  files_.write_line(2, "laid");
  files_.close_file(2);
  EXPECT_EQ(read_file("d\xC3\xA9j\xC3\xA0/caf\xC3\xA9"), "laid\r\n");

  files_.open_file("i", 3, "D\x82J\x85\\CAF\x82");
  EXPECT_EQ(files_.read_field(3), "laid");
  files_.close_file(3);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("d\xC3\xA9j\xC3\xA0"))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"caf\xC3\xA9"});
}

}  // namespace
}  // namespace trombal
