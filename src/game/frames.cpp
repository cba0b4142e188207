#include "game/frames.h"

#include <array>
#include <string>
#include <vector>

namespace trombal {
namespace {

// ---- The banner -------------------------------------------------------------
// TROMBAL in block letters, drawn in a readable form and translated once:
// '#' full block, '^' upper half block, '_' lower half block, ' ' space.
// Columns 14-66 of rows 3-6; row 5 starts at column 21, so the first seven
// characters of its picture row stay blank (the motion lines skip it).
constexpr int banner_first_column = 14;
constexpr std::array<std::string_view, 4> banner_picture = {
    "^^^^^^   ##### ####_ _###_ #_ _# ####_ _###_ #       ",
    " ^^^^^     #   #___^ #   # # ^ # #___^ #   # #       ",
    "           #   #  ^_ #   # #   # #   # #^^^# #       ",
    "  ^^^^     #   #   # ^###^ #   # ####^ #   # #####   ",
};

std::string translate_banner(std::string_view picture) {
  std::string bytes;
  for (char c : picture) {
    switch (c) {
      case '#': bytes += '\xDB'; break;
      case '^': bytes += '\xDF'; break;
      case '_': bytes += '\xDC'; break;
      default: bytes += ' '; break;
    }
  }
  return bytes;
}

const std::array<std::string, 4>& banner_rows() {
  static const std::array<std::string, 4> rows = {
      translate_banner(banner_picture[0]), translate_banner(banner_picture[1]),
      translate_banner(banner_picture[2].substr(21 - banner_first_column)),
      translate_banner(banner_picture[3])};
  return rows;
}

// ---- The stretch tables -----------------------------------------------------

constexpr std::string_view border_line =
    "\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC"
    "\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC"
    "\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC"
    "\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC\xDF\xDC";
constexpr std::string_view border_pair = "\xDF\xDC";
constexpr std::string_view credit_line = "Par l'equipe Trombal - 2026";
constexpr std::string_view press_any_key = "P R E S S  A N Y  K E Y  ";
constexpr std::string_view blinking_square = "\xFE";

// Spaces of a given width, viewed out of one long run.
std::string_view spaces(int width) {
  static const std::string run(80, ' ');
  return std::string_view(run).substr(0, width);
}

// Rows 10-12 are the only rows in which the frames differ.
enum class Frame { Title, Menu };

std::vector<Stretch> frame_stretches(Frame frame) {
  const auto& banner = banner_rows();
  std::vector<Stretch> inner;  // stretches between the borders, by row
  auto add = [&](int row, int column, int colour, std::string_view text, Flow flow = Flow::Line) {
    inner.push_back({row, column, colour, text, flow});
  };
  add(2, 3, 7, spaces(76));
  add(3, 3, 7, spaces(11)), add(3, 14, 2, banner[0]), add(3, 67, 7, spaces(12));
  add(4, 3, 7, spaces(11)), add(4, 14, 2, banner[1]), add(4, 67, 7, spaces(12));
  add(5, 3, 7, spaces(18)), add(5, 21, 2, banner[2]), add(5, 67, 7, spaces(12));
  add(6, 3, 7, spaces(11)), add(6, 14, 2, banner[3]), add(6, 67, 7, spaces(12));
  add(7, 3, 7, spaces(76));
  add(8, 3, 7, spaces(24)), add(8, 27, 12, "-  Le concepteur des mots  -"), add(8, 55, 7, spaces(24));
  add(9, 3, 7, spaces(76));
  if (frame == Frame::Title) {
    add(10, 3, 7, spaces(76));
    add(11, 3, 31, "                       \xFE  ");
    // The key prompt runs on into its blinking square without a locate.
    add(11, 29, 15, press_any_key, Flow::Open);
    add(11, 54, 31, blinking_square, Flow::Following);
    add(11, 55, 7, spaces(24));
    add(12, 3, 7, spaces(76));
  } else {
    add(10, 3, 7, spaces(25)), add(10, 28, 15, "a) Generer des mots laids"), add(10, 53, 7, spaces(26));
    add(11, 3, 7, spaces(25)), add(11, 28, 15, "b) Voir les plus laids mots"), add(11, 55, 7, spaces(24));
    add(12, 3, 7, spaces(25)), add(12, 28, 15, "c) Quitter Trombal"), add(12, 46, 7, spaces(33));
  }
  add(13, 3, 7, spaces(76));
  add(14, 3, 7, spaces(24)), add(14, 27, 4, credit_line), add(14, 54, 7, spaces(25));
  add(15, 3, 7, spaces(76));

  // Row by row: the left border pair, the inner stretches, the right pair.
  std::vector<Stretch> all{{1, 1, 15, border_line}};
  std::size_t next = 0;
  for (int row = 2; row <= 15; ++row) {
    all.push_back({row, 1, 15, border_pair});
    while (next < inner.size() && inner[next].row == row) all.push_back(inner[next++]);
    all.push_back({row, 79, 15, border_pair});
  }
  all.push_back({16, 1, 15, border_line});
  return all;
}

void draw_frame(TextScreen& screen, std::span<const Stretch> stretches) {
  screen.set_color(15, 0);
  for (const Stretch& stretch : stretches) {
    if (stretch.flow == Flow::Following) {
      screen.set_color(stretch.colour, 0);
      screen.print_line(stretch.text);
      continue;
    }
    screen.locate(stretch.row, stretch.column);
    if (stretch.colour != screen.foreground()) screen.set_color(stretch.colour, 0);
    if (stretch.flow == Flow::Open) {
      screen.print_text(stretch.text);
    } else {
      screen.print_line(stretch.text);
    }
  }
}

}  // namespace

std::span<const Stretch> title_frame_stretches() {
  static const std::vector<Stretch> stretches = frame_stretches(Frame::Title);
  return stretches;
}

std::span<const Stretch> menu_frame_stretches() {
  static const std::vector<Stretch> stretches = frame_stretches(Frame::Menu);
  return stretches;
}

void draw_title_frame(TextScreen& screen) { draw_frame(screen, title_frame_stretches()); }
void draw_menu_frame(TextScreen& screen) { draw_frame(screen, menu_frame_stretches()); }

}  // namespace trombal
