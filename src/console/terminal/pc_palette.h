#pragma once
// The 16 colours of the PC text mode, and the fixed xterm-256 entries closest
// to them. The 256-colour entries 16-255 are the same on every terminal, so
// the screen looks alike in light and dark themes; PC black is entry 16,
// never the terminal's default background. The renderer and the end-to-end
// tests both read this table.

#include <array>
#include <cstdint>

namespace trombal {

struct PcColour {
  const char* name;
  std::uint32_t rgb;      // 0xRRGGBB of the PC palette
  std::uint8_t xterm256;  // the fixed 256-colour entry drawn for it
  std::uint8_t ansi16;    // the ANSI colour (0-7 normal, 8-15 bright) that matches it
};

inline constexpr std::array<PcColour, 16> pc_palette{{
    {"black", 0x000000, 16, 0},
    {"blue", 0x0000AA, 19, 4},
    {"green", 0x00AA00, 34, 2},
    {"cyan", 0x00AAAA, 37, 6},
    {"red", 0xAA0000, 124, 1},
    {"magenta", 0xAA00AA, 127, 5},
    {"brown", 0xAA5500, 130, 3},
    {"light grey", 0xAAAAAA, 248, 7},
    {"dark grey", 0x555555, 240, 8},
    {"light blue", 0x5555FF, 63, 12},
    {"light green", 0x55FF55, 83, 10},
    {"light cyan", 0x55FFFF, 87, 14},
    {"light red", 0xFF5555, 203, 9},
    {"light magenta", 0xFF55FF, 207, 13},
    {"yellow", 0xFFFF55, 227, 11},
    {"white", 0xFFFFFF, 231, 15},
}};

}  // namespace trombal
