#include "game/driver.h"

#include "game/best_words_viewer.h"
#include "game/frames.h"
#include "game/word_dialogue.h"

namespace trombal {

void run_trombal(GameServices& game) {
  game.screen.clear_screen();
  draw_title_frame(game.screen);
  game.console.read_key();  // any key only dismisses the title
  run_main_menu(game);
}

void run_main_menu(GameServices& game) {
  // The wrong-key beep: 1000 Hz then 9000 Hz, each 0.1 clock tick.
  constexpr Single beep_duration = 0.1F;
  for (;;) {
    draw_menu_frame(game.screen);
    for (;;) {
      const std::string key = game.console.read_key();
      if (key == "a") {
        // The dialogue returns with its last screen shown; the menu frame
        // goes over it without a clear.
        game.screen.clear_screen();
        run_word_dialogue(game);
        break;
      }
      if (key == "b") {
        // The viewer asks under the menu, which stays on the screen.
        run_best_words_viewer(game);
        break;
      }
      if (key == "c") return;
      game.tones.play_tone(1000, beep_duration);
      game.tones.play_tone(9000, beep_duration);
    }
  }
}

}  // namespace trombal
