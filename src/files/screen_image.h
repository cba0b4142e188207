#pragma once
// The screen image loader: a 7-byte header (tag, segment, offset, length,
// little-endian words) and the raw bytes it places in memory, which here
// means the colour text screen.

#include <source_location>
#include <string_view>

#include "console/screen/text_screen.h"
#include "files/text_files.h"

namespace trombal {

// Loads the image file `name` through the private slot. Error 54, after the
// file is closed, for a short header or short data; the data bytes read
// before the end stay on the screen. Opening errors as for open_file.
void load_screen_image(FileSlots& files, TextScreen& screen, std::string_view name,
                       std::source_location caller = std::source_location::current());

}  // namespace trombal
