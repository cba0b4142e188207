#include "cli/language_lists.h"

#include <string_view>

#include "cli/data_file.h"
#include "cli/failure.h"
#include "files/bounded_text.h"

namespace trombal::cli {
namespace {

constexpr DataFileKind word_list_kind{"", "la ", "liste de mots"};
constexpr DataFileKind rude_words_kind{"grossier.txt", "la ", "liste de mots grossiers"};

// What is said of the lines left out.
std::string left_out(const DataFileKind& kind, const std::string& shown, std::size_t lines) {
  const bool one = lines == 1;
  return std::string(kind.article) + std::string(kind.noun) + " " + in_quotes(shown) + " : " +
         std::to_string(lines) + (one ? " ligne laissée de côté, elle n'est" : " lignes laissées de côté, elles ne sont") +
         " pas en UTF-8" + " (iconv -f latin1 -t utf-8 convertit un fichier Latin-1)";
}

// The list read from its open file, within bounds.
words::WordList read_open_list(const HostFile& file, const DataFileKind& kind, const std::string& shown,
                               const ListWarning& warn, std::vector<std::string>* spellings = nullptr) {
  try {
    words::WordList list = words::WordList::of_text(read_bounded_text(file), spellings);
    if (list.lines_not_utf8() > 0) warn(left_out(kind, shown, list.lines_not_utf8()));
    return list;
  } catch (const FileError& error) {
    throw CommandFailure{1, refusal_message(kind, shown, error)};
  } catch (const words::EmptyWordList& empty) {
    const std::size_t lines = empty.lines_not_utf8;
    throw CommandFailure{1, std::string(kind.article) + std::string(kind.noun) + " " + in_quotes(shown) +
                                " ne contient aucun mot" +
                                (lines == 0 ? std::string()
                                 : " : " + std::to_string(lines) + (lines == 1 ? " ligne n'est" : " lignes ne sont") +
                                       " pas en UTF-8")};
  }
}

}  // namespace

words::WordList read_word_list(const std::string& given, const ListWarning& warn,
                               std::vector<std::string>* spellings) {
  const std::string name = given.empty() ? std::string(default_word_list) : given;
  try {
    std::string shown;
    const HostFile file = open_data_file(name, word_list_kind, shown, true);
    return read_open_list(file, word_list_kind, shown, warn, spellings);
  } catch (CommandFailure& failure) {
    if (given.empty()) failure.message += " (elle vient du paquet wfrench)";
    throw;
  }
}

words::RudeWords read_rude_words(const ListWarning& warn) {
  std::string shown;
  const HostFile file = open_data_file("", rude_words_kind, shown, true);
  const words::WordList list = read_open_list(file, rude_words_kind, shown, warn);
  return words::RudeWords(list.words());
}

}  // namespace trombal::cli
