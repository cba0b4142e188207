#include "screen_snapshot.h"

#include <string>

#include "glyphs.h"

namespace trombal::bench {

Snapshot take_snapshot(const e2e::Session& session) {
  Snapshot cells;
  cells.reserve(static_cast<std::size_t>(session.rows() * session.columns()));
  for (int row = 1; row <= session.rows(); ++row)
    for (int column = 1; column <= session.columns(); ++column) cells.push_back(session.cell(row, column));
  return cells;
}

Snapshot blank_snapshot(const e2e::Session& session) {
  return Snapshot(static_cast<std::size_t>(session.rows() * session.columns()),
                  e2e::ScreenCell{' ', -1, -1, false});
}

std::size_t changed_cells(const Snapshot& before, const Snapshot& after) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < after.size(); ++i) count += before[i] != after[i];
  return count;
}

std::size_t changed_cell_bytes(const Snapshot& before, const Snapshot& after) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    std::string glyph;
    e2e::append_utf8(glyph, e2e::glyph_of(after[i].character));
    bytes += glyph.size();
  }
  return bytes;
}

}  // namespace trombal::bench
