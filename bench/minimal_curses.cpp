// The floor the program is measured against: opens the controlling terminal
// through ncursesw as the program does, draws the title frame's 16 rows from
// a frame file and waits for one key.
//
//   minimal_curses FRAME                draw, wait for a key, end
//   minimal_curses FRAME redraw N C     draw, then N times change C cells and
//                                       refresh, end (the cost of drawing C
//                                       changed cells, under callgrind)

#include <curses.h>
#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/terminal/pc_palette.h"
#include "frame_file.h"
#include "glyphs.h"

namespace {

using trombal::e2e::ScreenCell;

short pair_of(const ScreenCell& cell) {
  static short pairs[17][17] = {};
  static short next = 1;
  const int fg = cell.foreground, bg = cell.background;
  short& pair = pairs[fg + 1][bg + 1];
  if (pair == 0) {
    init_pair(next, fg < 0 ? -1 : trombal::pc_palette[fg].xterm256, bg < 0 ? -1 : trombal::pc_palette[bg].xterm256);
    pair = next++;
  }
  return pair;
}

void draw(int row, int column, const ScreenCell& cell) {
  wchar_t glyph[2] = {static_cast<wchar_t>(trombal::e2e::glyph_of(cell.character)), 0};
  cchar_t drawn;
  setcchar(&drawn, glyph, cell.blink ? A_BLINK : A_NORMAL, pair_of(cell), nullptr);
  mvadd_wch(row, column, &drawn);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 5) {
    std::fprintf(stderr, "usage: minimal_curses FRAME [redraw N CELLS]\n");
    return 2;
  }
  const auto frame = trombal::bench::load_frame(argv[1]);
  if (frame.empty()) return 2;
  std::setlocale(LC_CTYPE, "");
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  std::FILE* file = fd < 0 ? nullptr : fdopen(fd, "r+");
  if (file == nullptr) return 2;
  SCREEN* screen = newterm(nullptr, file, file);
  if (screen == nullptr) return 2;
  set_term(screen);
  raw();
  noecho();
  nonl();
  start_color();
  use_default_colors();
  curs_set(0);

  for (int row = 0; row < trombal::bench::frame_rows; ++row)
    for (int column = 0; column < trombal::bench::frame_columns; ++column)
      draw(row, column, frame[static_cast<std::size_t>(row * trombal::bench::frame_columns + column)]);
  refresh();

  if (argc == 2) {
    char key;
    [[maybe_unused]] auto got = read(fd, &key, 1);
  } else {
    const long rounds = std::atol(argv[3]);
    const long cells = std::atol(argv[4]);
    for (long round = 0; round < rounds; ++round) {
      // Alternate two glyphs so that every round changes every cell it draws.
      const ScreenCell cell{static_cast<std::uint8_t>(round % 2 ? 'a' : 'b'), 15, 0, false};
      for (long i = 0; i < cells; ++i) draw(static_cast<int>(i / 80), static_cast<int>(i % 80), cell);
      move(static_cast<int>(cells / 80), static_cast<int>(cells % 80));
      refresh();
    }
  }
  endwin();
  delscreen(screen);
  std::fclose(file);
  return 0;
}
