#include "cli/word_list_files.h"

#include <unistd.h>

#include <string_view>

#include "cli/data_file.h"
#include "cli/failure.h"

namespace trombal::cli {
namespace {

constexpr DataFileKind word_list_kind{"", "la ", "liste de mots"};
constexpr DataFileKind rude_words_kind{"grossier.txt", "la ", "liste de mots grossiers"};

// The list in an open descriptor, read through its /proc name so that the
// file read is the one checked, not whatever the name points to by then.
words::WordList read_open_list(int fd, const DataFileKind& kind, const std::string& shown,
                               std::vector<std::string>* spellings = nullptr) {
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  try {
    words::WordList list = words::WordList::read(path, spellings);
    close(fd);
    return list;
  } catch (const words::EmptyWordList&) {
    close(fd);
    throw CommandFailure{1, std::string(kind.article) + std::string(kind.noun) + " " + in_quotes(shown) +
                                " ne contient aucun mot"};
  } catch (const words::WordListError& error) {
    close(fd);
    throw CommandFailure{1, "impossible de lire " + std::string(kind.article) + std::string(kind.noun) + " " +
                                in_quotes(shown) + " : " + error.what()};
  }
}

}  // namespace

words::WordList read_word_list(const std::string& given, std::vector<std::string>* spellings) {
  const std::string name = given.empty() ? std::string(default_word_list) : given;
  try {
    std::string shown;
    const int fd = open_data_file(name, word_list_kind, shown, true);
    return read_open_list(fd, word_list_kind, shown, spellings);
  } catch (CommandFailure& failure) {
    if (given.empty()) failure.message += " (elle vient du paquet wfrench)";
    throw;
  }
}

words::RudeWords read_rude_words() {
  std::string shown;
  const int fd = open_data_file("", rude_words_kind, shown, true);
  return words::RudeWords(read_open_list(fd, rude_words_kind, shown).words());
}

}  // namespace trombal::cli
