#include "cli/language_lists.h"

#include <string_view>

#include "cli/data_file.h"
#include "cli/failure.h"
#include "files/bounded_text.h"

namespace trombal::cli {
namespace {

constexpr DataFileKind word_list_kind{"", "la ", "liste de mots"};
constexpr DataFileKind rude_words_kind{"grossier.txt", "la ", "liste de mots grossiers"};

// The list read from its open file, within bounds.
words::WordList read_open_list(const HostFile& file, const DataFileKind& kind, const std::string& shown,
                               std::vector<std::string>* spellings = nullptr) {
  try {
    return words::WordList::of_text(read_bounded_text(file), spellings);
  } catch (const FileError& error) {
    throw CommandFailure{1, refusal_message(kind, shown, error)};
  } catch (const words::EmptyWordList&) {
    throw CommandFailure{1, std::string(kind.article) + std::string(kind.noun) + " " + in_quotes(shown) +
                                " ne contient aucun mot"};
  }
}

}  // namespace

words::WordList read_word_list(const std::string& given, std::vector<std::string>* spellings) {
  const std::string name = given.empty() ? std::string(default_word_list) : given;
  try {
    std::string shown;
    const HostFile file = open_data_file(name, word_list_kind, shown, true);
    return read_open_list(file, word_list_kind, shown, spellings);
  } catch (CommandFailure& failure) {
    if (given.empty()) failure.message += " (elle vient du paquet wfrench)";
    throw;
  }
}

words::RudeWords read_rude_words() {
  std::string shown;
  const HostFile file = open_data_file("", rude_words_kind, shown, true);
  const words::WordList list = read_open_list(file, rude_words_kind, shown);
  return words::RudeWords(list.words());
}

}  // namespace trombal::cli
