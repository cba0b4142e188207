#pragma once
// The characters a screen model holds, for tests that read text back.

#include <string>

#include "console/screen/text_screen.h"

namespace trombal::testing {

// The character bytes of `row` from column `first` to column `last`, 1-based
// and both included.
std::string row_text(const TextScreen& screen, int row, int first = 1, int last = TextScreen::columns);

}  // namespace trombal::testing
