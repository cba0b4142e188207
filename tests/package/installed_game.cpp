// installed_game: plays the installed game once, as a player would, in a
// folder of the caller's choosing (an empty one, so that the syllables and
// the backdrop can only come from the program's own data folder).
//
//   installed_game DIRECTORY COMMAND [ARGUMENT...]
//
// starts COMMAND (an absolute path: runuser, say, to play as another user)
// in a pseudo-terminal in DIRECTORY, presses a wrong key at the menu (whose
// two tones are silent where there is no sound device), makes a word of two
// syllables, keeps it, leaves with "c", and checks that the game ended with status 0 and
// that the one file it left in DIRECTORY is a best-words file holding that
// word. Exit status 0 when all holds; otherwise 1, with what went wrong and
// the screen at that moment.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "exit_steps.h"
#include "game_steps.h"
#include "harness.h"

using namespace trombal::e2e;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view best_words_name = "mots.txt";

// The names in a folder, sorted.
std::vector<fs::path> names_in(const fs::path& directory) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void play(const fs::path& directory, std::vector<std::string> command) {
  // What was there before the game: the home may already hold what other
  // programs keep (the sound server's settings, once something spoke).
  std::vector<fs::path> expected = names_in(directory);
  expected.emplace_back(best_words_name);
  std::sort(expected.begin(), expected.end());
  SessionOptions options;
  options.working_directory = directory;
  options.command = std::move(command);
  Session session(options);
  go_to_menu(session);
  session.send("x");
  session.settle();
  enter_dialogue(session, best_words_name);
  leave_instructions(session);
  type_answer(session, 1, 21, "2");
  expect_screen(session, [](const Session& s) { return row_is(s, 1, "Le mot est:") && !row_is(s, 2, ""); },
                "a word of two syllables");
  const std::string word = exiting::trimmed_row(session, 2);
  answer_word(session, "+");
  leave_dialogue(session);
  session.send("c");
  const auto status = session.wait_exit();
  if (status != 0) throw std::runtime_error("the game did not end with status 0 after \"c\"\n" + session.picture());

  if (names_in(directory) != expected)
    throw std::runtime_error("the game should add only " + std::string(best_words_name) + " to " +
                             directory.string());
  const std::string kept = session.file(best_words_name);
  if (kept != word + "\r\n")
    throw std::runtime_error("the best-words file holds \"" + kept + "\", not the word \"" + word + "\"");
  std::printf("installed_game: kept \"%s\" in %s\n", word.c_str(), (directory / best_words_name).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DIRECTORY COMMAND [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  try {
    play(fs::absolute(argv[1]), std::vector<std::string>(argv + 2, argv + argc));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "installed_game: %s\n", error.what());
    return 1;
  }
  return 0;
}
