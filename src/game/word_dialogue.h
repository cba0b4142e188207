#pragma once
// Menu key "a": name the best-words file, then make words and keep the good
// ugly ones until the answer 0.

#include "game/game_services.h"

namespace trombal {

// Runs the dialogue on a cleared screen; returns after the answer 0 with the
// best-words file closed and the last prompt screen still shown.
void run_word_dialogue(GameServices& game);

}  // namespace trombal
