#include "game/word_dialogue.h"

#include <string>

#include "console/screen/colours.h"
#include "game/word_maker.h"
#include "syllables/syllable_table.h"

namespace trombal {
namespace {

constexpr int best_words_slot = 2;
// The longest word asked for, in syllables, and the prompt's note of it.
constexpr int most_syllables = 10;
std::string maximum_note() { return "(Maximum " + std::to_string(most_syllables) + ")"; }

std::string ask_best_words_name(GameServices& game) {
  TextScreen& screen = game.screen;
  screen.set_color(colour::white);
  screen.print_text("Nom du fichier pour sauver vos meilleurs mots ");
  screen.set_color(colour::green);
  screen.print_line("-> ");
  screen.set_color(colour::white);
  screen.print_line("");
  screen.print_line("Attention!! Si ta deja un fichier de c'te nom la, ca va l'effacer...");
  screen.locate(1, 50);
  return game.input.input_text("");
}

void show_instructions(GameServices& game, const std::string& name) {
  TextScreen& screen = game.screen;
  screen.clear_screen();
  screen.set_color(colour::green);
  screen.print_line("");
  screen.print_line("Entre 0 pour quitter");
  screen.print_line("Ou bin + pour saver le mot dans le fichier '" + name + "'");
  screen.print_line("");
  screen.print_line("Press any key...");
  game.console.read_key();
}

// Shows the word, says it, and keeps it in the best-words file on "+". The
// key cuts the word short before anything else is done.
void show_word(GameServices& game, const std::string& word) {
  TextScreen& screen = game.screen;
  screen.clear_screen();
  screen.set_color(colour::light_grey);
  screen.print_line("Le mot est:");
  screen.set_color(colour::light_green);
  screen.print_line(word);
  say_shown_word(game.voice, game.console, word);
  const std::string key = game.console.read_key();
  game.voice.hush();
  if (key == "+") game.files.write_line(best_words_slot, word);
}

}  // namespace

void run_word_dialogue(GameServices& game) {
  TextScreen& screen = game.screen;
  const std::string name = ask_best_words_name(game);
  show_instructions(game, name);

  screen.clear_screen();
  screen.set_color(colour::green);
  // The syllables first: a missing sons.dat ends the program before the
  // best-words file is touched. An installed program reads its own copy
  // when the current folder has none; a file given on the command line is
  // opened by its host path instead.
  if (game.syllable_file.empty()) {
    game.files.open_program_file(syllable_slot, "sons.dat");
  } else {
    game.files.open_host_input(syllable_slot, game.syllable_file);
  }
  game.files.open_file("o", best_words_slot, name);
  SyllableTable& table = game.syllables;
  load_syllables(table, game.files);

  for (;;) {
    game.random.reseed(static_cast<double>(clock_seconds(game.clock)));
    screen.locate(1, 27);
    screen.print_text(maximum_note());
    screen.locate(1, 1);
    const Single n = game.input.input_number("Nombre de syllabes->");
    if (compare_values(n, 0) == Comparison::Equal) {
      game.files.close_file(best_words_slot);
      return;
    }
    if (compare_values(n, most_syllables) == Comparison::Greater) {
      screen.clear_screen();
      continue;
    }
    show_word(game, make_word(table, n, game.random, game.clock));
    screen.clear_screen();
  }
}

}  // namespace trombal
