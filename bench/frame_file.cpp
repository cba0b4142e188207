#include "frame_file.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace trombal::bench {

void save_frame(const std::string& path, const std::vector<e2e::ScreenCell>& cells) {
  std::ofstream out(path, std::ios::binary);
  for (std::size_t i = 0; i < static_cast<std::size_t>(frame_rows * frame_columns); ++i) {
    const e2e::ScreenCell& cell = cells[i];
    out.put(static_cast<char>(cell.character));
    out.put(static_cast<char>(cell.foreground));
    out.put(static_cast<char>(cell.background));
    out.put(static_cast<char>(cell.blink));
  }
}

std::vector<e2e::ScreenCell> load_frame(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  constexpr std::size_t count = frame_rows * frame_columns;
  if (bytes.size() < 4 * count) return {};
  std::vector<e2e::ScreenCell> cells(count);
  for (std::size_t i = 0; i < count; ++i) {
    cells[i].character = static_cast<std::uint8_t>(bytes[4 * i]);
    cells[i].foreground = static_cast<signed char>(bytes[4 * i + 1]);
    cells[i].background = static_cast<signed char>(bytes[4 * i + 2]);
    cells[i].blink = bytes[4 * i + 3] != 0;
  }
  return cells;
}

}  // namespace trombal::bench
