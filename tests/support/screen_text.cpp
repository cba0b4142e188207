#include "support/screen_text.h"

namespace trombal::testing {

std::string row_text(const TextScreen& screen, int row, int first, int last) {
  std::string text;
  for (int column = first; column <= last; ++column) text += static_cast<char>(screen.cell(row, column).character);
  return text;
}

}  // namespace trombal::testing
