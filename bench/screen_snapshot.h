#pragma once
// What the terminal shows at one moment, and the least a program must send to
// go from one such moment to the next: the UTF-8 bytes of the cells that
// changed (cursor moves and colour codes are free in this bound).

#include <cstddef>
#include <vector>

#include "harness.h"
#include "screen_cell.h"

namespace trombal::bench {

using Snapshot = std::vector<e2e::ScreenCell>;  // row-major, the whole screen

Snapshot take_snapshot(const e2e::Session& session);
// A screen never written: blanks in the terminal's default colours.
Snapshot blank_snapshot(const e2e::Session& session);

std::size_t changed_cells(const Snapshot& before, const Snapshot& after);
std::size_t changed_cell_bytes(const Snapshot& before, const Snapshot& after);

}  // namespace trombal::bench
