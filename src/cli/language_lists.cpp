#include "cli/language_lists.h"

#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "cli/data_file.h"
#include "cli/failure.h"
#include "encoding/charset_conversion.h"
#include "files/bounded_text.h"

namespace trombal::cli {
namespace {

constexpr DataFileKind word_list_kind{"", "la ", "liste de mots"};
constexpr DataFileKind patterns_kind{"", "les ", "motifs de césure"};

// What is said of the lines left out.
std::string left_out(const DataFileKind& kind, const std::string& shown, std::size_t lines) {
  const bool one = lines == 1;
  return std::string(kind.article) + std::string(kind.noun) + " " + in_quotes(shown) + " : " +
         std::to_string(lines) + (one ? " ligne laissée de côté, elle n'est" : " lignes laissées de côté, elles ne sont") +
         " pas en UTF-8" + " (iconv -f latin1 -t utf-8 convertit un fichier Latin-1)";
}

// What went wrong with a file's character set, in French.
std::string charset_trouble(const CharsetError& error) {
  switch (error.kind) {
    case CharsetError::Kind::unknown: return "le jeu de caractères " + in_quotes(error.charset) + " est inconnu";
    case CharsetError::Kind::not_convertible:
      return "des octets ne sont pas du " + error.charset;
    case CharsetError::Kind::too_large: return "trop grand une fois en UTF-8";
  }
  return {};
}

// The list read from its open file, within bounds, converted to UTF-8 from
// `charset` when one is given.
words::WordList read_open_list(const HostFile& file, const DataFileKind& kind, const std::string& shown,
                               const ListWarning& warn, std::vector<std::string>* spellings = nullptr,
                               const std::string& charset = {}) {
  try {
    std::string text = read_bounded_text(file);
    if (!charset.empty()) text = converted_to_utf8(text, charset, largest_text_file);
    words::WordList list = words::WordList::of_text(std::move(text), spellings);
    if (list.lines_not_utf8() > 0) warn(left_out(kind, shown, list.lines_not_utf8()));
    return list;
  } catch (const FileError& error) {
    throw CommandFailure{1, refusal_message(kind, shown, error)};
  } catch (const CharsetError& error) {
    throw CommandFailure{1, std::string(kind.article) + std::string(kind.noun) + " " + in_quotes(shown) +
                                " ne se lit pas : " + charset_trouble(error)};
  } catch (const words::EmptyWordList& empty) {
    const std::size_t lines = empty.lines_not_utf8;
    throw CommandFailure{1, std::string(kind.article) + std::string(kind.noun) + " " + in_quotes(shown) +
                                " ne contient aucun mot" +
                                (lines == 0 ? std::string()
                                 : " : " + std::to_string(lines) + (lines == 1 ? " ligne n'est" : " lignes ne sont") +
                                       " pas en UTF-8")};
  }
}

// The file given, or the language's; opened as a regular file. A default
// that cannot be opened is named with `package_note`.
HostFile open_language_file(const std::string& given, std::string_view fallback, const DataFileKind& kind,
                            const std::string& package_note, std::string& shown) {
  const std::string name = given.empty() ? std::string(fallback) : given;
  try {
    return open_data_file(name, kind, shown, true);
  } catch (CommandFailure& failure) {
    if (given.empty()) failure.message += package_note;
    throw;
  }
}

bool missing(std::string_view path) {
  struct stat info;
  return stat(std::string(path).c_str(), &info) != 0 && errno == ENOENT;
}

}  // namespace

languages::Language chosen_language(const Options& options) {
  return *languages::language_of(options.language.empty() ? "fr" : options.language);
}

words::SpokenRule spoken_rule(const Options& options) {
  const languages::Language language = chosen_language(options);
  return words::SpokenRule::of_language(language.code, words::VowelLetters::parse(language.vowels));
}

void check_language_installed(const Options& options, bool with_patterns) {
  if (options.language.empty()) return;
  check_language_installed(options, chosen_language(options), with_patterns);
}

void check_language_installed(const Options& options, const languages::Language& language, bool with_patterns) {
  std::string packages;
  if (options.word_list.empty() && missing(language.word_list)) packages += language.word_list_package;
  if (with_patterns && options.patterns.empty() && missing(language.patterns))
    packages += (packages.empty() ? "" : " ") + std::string(language.patterns_package);
  if (packages.empty()) return;
  const bool one = packages.find(' ') == std::string::npos;
  throw CommandFailure{1, "la langue " + in_quotes(language.code) + " n'est pas installée : il manque " +
                              (one ? "le paquet " : "les paquets ") + packages + " (apt-get install " + packages +
                              ")"};
}

words::WordList read_word_list(const Options& options, const ListWarning& warn, std::vector<std::string>* spellings) {
  const languages::Language language = chosen_language(options);
  std::string shown;
  const HostFile file =
      open_language_file(options.word_list, language.word_list, word_list_kind,
                         " (elle vient du paquet " + std::string(language.word_list_package) + ")", shown);
  // The language's own list is in the character set its row names; one
  // given by --word-list is read as UTF-8.
  const std::string charset = options.word_list.empty() ? std::string(language.word_list_charset) : std::string();
  return read_open_list(file, word_list_kind, shown, warn, spellings, charset);
}

std::unique_ptr<words::Hyphenator> load_patterns(const Options& options) {
  const languages::Language language = chosen_language(options);
  std::string shown;
  const HostFile file =
      open_language_file(options.patterns, language.patterns, patterns_kind,
                         " (ils viennent du paquet " + std::string(language.patterns_package) + ")", shown);
  try {
    return std::make_unique<words::Hyphenator>(read_bounded_text(file));
  } catch (const CharsetError& error) {
    throw CommandFailure{1, "les motifs de césure " + in_quotes(shown) + " ne se chargent pas : " +
                                charset_trouble(error)};
  } catch (const std::runtime_error&) {  // FileError or the Hyphenator's refusal
    throw CommandFailure{1, "les motifs de césure " + in_quotes(shown) + " ne se chargent pas"};
  }
}

words::RudeWords read_rude_words(const Options& options, const ListWarning& warn) {
  const languages::Language language = chosen_language(options);
  if (language.rude_words.empty())
    throw CommandFailure{1, "pas de liste de mots grossiers pour la langue " + in_quotes(language.code) +
                                " : --clean ne peut pas servir"};
  const DataFileKind kind{language.rude_words, "la ", "liste de mots grossiers"};
  std::string shown;
  const HostFile file = open_data_file("", kind, shown, true);
  const words::WordList list = read_open_list(file, kind, shown, warn);
  return words::RudeWords(list.words());
}

std::string batch_syllable_list(const Options& options) {
  if (options.language.empty()) return "sons.dat";
  const languages::Language language = chosen_language(options);
  if (language.syllable_list.empty())
    throw CommandFailure{1, "pas de liste de syllabes pour la langue " + in_quotes(language.code) +
                                " : -f FICHIER en donne une"};
  return std::string(language.syllable_list);
}

}  // namespace trombal::cli
