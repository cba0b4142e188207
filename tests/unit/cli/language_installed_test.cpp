// The line that names a language's missing packages, on a row whose files
// are not there (every language's files are installed on a test machine).

#include <gtest/gtest.h>

#include "cli/failure.h"
#include "cli/language_lists.h"

namespace trombal::cli {
namespace {

languages::Language absent_language() {
  languages::Language language = *languages::language_of("de");
  language.word_list = "/nonexistent/dict/ngerman";
  language.patterns = "/nonexistent/hyphen/hyph_de_DE.dic";
  return language;
}

std::string failure_of(const Options& options, const languages::Language& language, bool with_patterns) {
  try {
    check_language_installed(options, language, with_patterns);
  } catch (const CommandFailure& failure) {
    EXPECT_EQ(failure.status, 1);
    return failure.message;
  }
  return "";
}

TEST(LanguageInstalled, NamesTheMissingPackagesInOneLine) {
  Options options;
  options.language = "de";
  EXPECT_EQ(failure_of(options, absent_language(), true),
            "la langue « de » n'est pas installée : il manque les paquets wngerman hyphen-de "
            "(apt-get install wngerman hyphen-de)");
  // Without the patterns asked for, only the word list is missing.
  EXPECT_EQ(failure_of(options, absent_language(), false),
            "la langue « de » n'est pas installée : il manque le paquet wngerman (apt-get install wngerman)");
  languages::Language list_only = absent_language();
  list_only.patterns = languages::language_of("de")->patterns;
  EXPECT_EQ(failure_of(options, list_only, true),
            "la langue « de » n'est pas installée : il manque le paquet wngerman (apt-get install wngerman)");
}

TEST(LanguageInstalled, FilesGivenOnTheCommandLineAreNotChecked) {
  Options options;
  options.language = "de";
  options.word_list = "my-list.txt";
  EXPECT_EQ(failure_of(options, absent_language(), true),
            "la langue « de » n'est pas installée : il manque le paquet hyphen-de (apt-get install hyphen-de)");
  options.patterns = "my-patterns.dic";
  EXPECT_EQ(failure_of(options, absent_language(), true), "");
  // The language's own files, installed here, pass.
  EXPECT_EQ(failure_of(Options{}, *languages::language_of("de"), true), "");
}

}  // namespace
}  // namespace trombal::cli
