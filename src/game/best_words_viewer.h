#pragma once
// Menu key "b": shows the words of a best-words file one by one, upper-cased
// and spread out on row 11 over the showman's backdrop.

#include <string>
#include <string_view>

#include "game/game_services.h"

namespace trombal {

// Runs the viewer below the menu frame; returns with the screen cleared once
// the file is exhausted.
void run_best_words_viewer(GameServices& game);

// The word upper-cased (a to z only) with a space after every byte.
std::string spread_word(std::string_view word);

}  // namespace trombal
