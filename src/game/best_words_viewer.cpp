#include "game/best_words_viewer.h"

#include "files/screen_image.h"

namespace trombal {
namespace {

constexpr int shown_file_slot = 3;
constexpr int word_row = 11;
constexpr std::string_view backdrop = "montreur.000";
// Wipes columns 3 to 74 of the word row after each word.
const std::string blank_line(72, ' ');

}  // namespace

std::string spread_word(std::string_view word) {
  std::string spread;
  spread.reserve(word.size() * 2);
  for (char c : word) {
    spread += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    spread += ' ';
  }
  return spread;
}

void run_best_words_viewer(GameServices& game) {
  TextScreen& screen = game.screen;
  screen.locate(20, 1);
  const std::string name = game.input.input_text("Nom du fichier des meilleurs mots -> ");
  screen.clear_screen();
  game.files.open_file("i", shown_file_slot, name);
  screen.clear_screen();
  load_screen_image(game.files, screen, backdrop);

  while (game.files.at_end(shown_file_slot) == 0) {
    const std::string word = game.files.read_field(shown_file_slot);
    const std::string spread = spread_word(word);
    // 40 - L, computed as a Single: the spread text is 2 L long.
    const Single column = static_cast<Single>(40.0 - static_cast<double>(spread.size()) / 2.0);
    screen.locate(word_row, round_to_integer(column));
    screen.print_line(spread);
    say_shown_word(game.voice, game.console, word);
    game.console.read_key();
    game.voice.hush();
    screen.locate(word_row, 3);
    screen.print_line(blank_line);
  }
  game.files.close_file(shown_file_slot);
  screen.clear_screen();
}

}  // namespace trombal
