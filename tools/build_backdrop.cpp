// build_backdrop: turns the readable source of the viewer's backdrop
// (data/montreur.txt) into the screen image file montreur.000.
//
//   build_backdrop SOURCE IMAGE          writes IMAGE
//   build_backdrop --check SOURCE IMAGE  exits 1 when IMAGE differs from SOURCE
//
// The source has three sections, each opened by its name on a line of its own:
//   [picture]  25 rows of 80 code page 437 glyphs in UTF-8, each row ended by "|"
//   [colours]  25 rows of 80 legend keys, each row ended by "|"
//   [legend]   one key a line: KEY FOREGROUND BACKGROUND [blink]
// Before the first section and inside the legend, blank lines and lines
// starting with "#" are comments, and a legend line may end with one (so "#"
// is never a key). Rows of the picture and the colours are
// taken as they stand, so they hold no comments; the "|" keeps trailing blanks
// visible and safe from editors that strip them.
//
// Exit status: 0 done (or images equal), 1 images differ, 2 a bad source or
// an unreadable file.

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/cp437.h"

namespace {

constexpr int rows = 25;
constexpr int columns = 80;
constexpr int data_length = rows * columns * 2;

// Header of a full colour text screen image: tag, segment 0xB800, offset 0,
// length 4000, words little-endian.
constexpr std::array<std::uint8_t, 7> image_header{0xFD, 0x00, 0xB8, 0x00, 0x00, 0xA0, 0x0F};

struct SourceError {
  int line;
  std::string message;
};

[[noreturn]] void fail(int line, std::string message) { throw SourceError{line, std::move(message)}; }

// Decodes one UTF-8 line into code points; a malformed sequence is an error.
std::vector<char32_t> decode_utf8(std::string_view text, int line) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<std::uint8_t>(text[i]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) fail(line, "malformed UTF-8");
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) fail(line, "malformed UTF-8");
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// The byte whose glyph is c. Unlike typed input, a picture may use the glyphs
// of the control bytes (a sun, a diamond, a note); U+0020 is the space, not 0.
std::uint8_t glyph_byte(char32_t c, int line) {
  if (c == U' ') return 0x20;
  for (int byte = 1; byte < 256; ++byte)
    if (trombal::cp437_to_unicode(static_cast<std::uint8_t>(byte)) == c) return static_cast<std::uint8_t>(byte);
  std::ostringstream message;
  message << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c) << " is not in code page 437";
  fail(line, message.str());
}

struct Line {
  int number;
  std::string text;
};

bool is_comment(std::string_view text) {
  auto first = text.find_first_not_of(" \t");
  return first == std::string_view::npos || text[first] == '#';
}

// One row of a grid section: exactly 80 code points and the closing "|".
std::vector<char32_t> grid_row(const Line& line) {
  std::vector<char32_t> cells = decode_utf8(line.text, line.number);
  if (cells.size() != columns + 1 || cells.back() != U'|')
    fail(line.number, "a row must be 80 cells followed by \"|\"");
  cells.pop_back();
  return cells;
}

struct Source {
  std::vector<Line> picture;
  std::vector<Line> colours;
  std::vector<Line> legend;
};

Source split_sections(std::istream& in) {
  Source source;
  std::vector<Line>* section = nullptr;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text == "[picture]") {
      section = &source.picture;
    } else if (text == "[colours]") {
      section = &source.colours;
    } else if (text == "[legend]") {
      section = &source.legend;
    } else if (section == nullptr || section == &source.legend) {
      if (is_comment(text)) continue;
      if (section == nullptr) fail(number, "text before the first section");
      section->push_back({number, text});
    } else {
      section->push_back({number, text});
    }
  }
  // A grid may be followed by blank lines before the next section.
  for (auto* grid : {&source.picture, &source.colours})
    while (grid->size() > rows && is_comment(grid->back().text)) grid->pop_back();
  if (source.picture.size() != rows) fail(0, "[picture] must have 25 rows");
  if (source.colours.size() != rows) fail(0, "[colours] must have 25 rows");
  return source;
}

int parse_number(const std::string& word, int low, int high, int line, const char* what) {
  std::size_t used = 0;
  int value = -1;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size() || value < low || value > high)
    fail(line, std::string(what) + " must be " + std::to_string(low) + " to " + std::to_string(high));
  return value;
}

// Legend: key -> attribute byte (background * 16 + foreground, + 128 to blink).
std::array<std::optional<std::uint8_t>, 128> parse_legend(const std::vector<Line>& legend) {
  std::array<std::optional<std::uint8_t>, 128> attribute_of{};
  for (const Line& line : legend) {
    std::istringstream words(line.text.substr(0, line.text.find('#')));
    std::string key, foreground, background, blink;
    words >> key >> foreground >> background >> blink;
    std::string rest;
    if (key.size() != 1 || static_cast<unsigned char>(key[0]) > 126 || background.empty() ||
        (!blink.empty() && blink != "blink") || (words >> rest))
      fail(line.number, "a legend line is KEY FOREGROUND BACKGROUND [blink]");
    auto& slot = attribute_of[static_cast<std::size_t>(key[0])];
    if (slot) fail(line.number, "key '" + key + "' given twice");
    int fg = parse_number(foreground, 0, 15, line.number, "a foreground");
    int bg = parse_number(background, 0, 7, line.number, "a background");
    slot = static_cast<std::uint8_t>(bg * 16 + fg + (blink.empty() ? 0 : 128));
  }
  return attribute_of;
}

std::vector<std::uint8_t> build_image(std::istream& in) {
  Source source = split_sections(in);
  auto attribute_of = parse_legend(source.legend);
  std::vector<std::uint8_t> image(image_header.begin(), image_header.end());
  image.resize(image_header.size() + data_length);
  for (int row = 0; row < rows; ++row) {
    std::vector<char32_t> glyphs = grid_row(source.picture[static_cast<std::size_t>(row)]);
    const Line& colour_line = source.colours[static_cast<std::size_t>(row)];
    std::vector<char32_t> keys = grid_row(colour_line);
    for (int column = 0; column < columns; ++column) {
      char32_t key = keys[static_cast<std::size_t>(column)];
      if (key > 126 || !attribute_of[key]) {
        fail(colour_line.number, "column " + std::to_string(column + 1) + ": key not in the legend");
      }
      std::size_t at = image_header.size() + static_cast<std::size_t>((row * columns + column) * 2);
      image[at] = glyph_byte(glyphs[static_cast<std::size_t>(column)], source.picture[static_cast<std::size_t>(row)].number);
      image[at + 1] = *attribute_of[key];
    }
  }
  return image;
}

// Names the first difference, by row and column for a cell.
std::string first_difference(const std::vector<std::uint8_t>& built, const std::vector<std::uint8_t>& shipped) {
  if (built.size() != shipped.size())
    return "sizes differ: " + std::to_string(shipped.size()) + " bytes shipped, " + std::to_string(built.size()) +
           " built";
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (built[i] == shipped[i]) continue;
    if (i < image_header.size()) return "header byte " + std::to_string(i) + " differs";
    std::size_t cell = (i - image_header.size()) / 2;
    return std::string((i - image_header.size()) % 2 == 0 ? "character" : "attribute") + " of row " +
           std::to_string(cell / columns + 1) + ", column " + std::to_string(cell % columns + 1) + " differs";
  }
  return {};
}

int usage() {
  std::cerr << "usage: build_backdrop [--check] SOURCE IMAGE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  bool check = !args.empty() && args.front() == "--check";
  if (check) args.erase(args.begin());
  if (args.size() != 2) return usage();
  const std::string source_name(args[0]);
  const std::string image_name(args[1]);

  std::ifstream source(source_name, std::ios::binary);
  if (!source) {
    std::cerr << source_name << ": cannot be read\n";
    return 2;
  }
  std::vector<std::uint8_t> image;
  try {
    image = build_image(source);
  } catch (const SourceError& error) {
    std::cerr << source_name << ":" << (error.line > 0 ? std::to_string(error.line) + ":" : "") << " "
              << error.message << "\n";
    return 2;
  }

  if (check) {
    std::ifstream shipped_file(image_name, std::ios::binary);
    if (!shipped_file) {
      std::cerr << image_name << ": cannot be read\n";
      return 2;
    }
    std::vector<std::uint8_t> shipped((std::istreambuf_iterator<char>(shipped_file)), std::istreambuf_iterator<char>());
    std::string difference = first_difference(image, shipped);
    if (difference.empty()) return 0;
    std::cerr << image_name << " is not built from " << source_name << ": " << difference << "\n";
    return 1;
  }

  std::ofstream out(image_name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  out.close();
  if (!out) {
    std::cerr << image_name << ": cannot be written\n";
    return 2;
  }
  return 0;
}
