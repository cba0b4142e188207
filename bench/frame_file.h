#pragma once
// The title frame's 16 rows as the terminal showed them, saved so that the
// minimal curses program can draw exactly the same cells: four bytes a cell
// (code page 437 byte, PC foreground, PC background, blink), row-major.

#include <string>
#include <vector>

#include "screen_cell.h"

namespace trombal::bench {

inline constexpr int frame_rows = 16;
inline constexpr int frame_columns = 80;

void save_frame(const std::string& path, const std::vector<e2e::ScreenCell>& cells);
// Empty when the file cannot be read or is short.
std::vector<e2e::ScreenCell> load_frame(const std::string& path);

}  // namespace trombal::bench
