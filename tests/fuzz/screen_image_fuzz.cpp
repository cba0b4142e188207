// The screen image loader over arbitrary image files. Every byte of the
// screen is checked against what the header says should land there.

#include <array>
#include <cstdint>

#include "console/screen/text_screen.h"
#include "files/screen_image.h"
#include "files/text_files.h"
#include "fuzz_support.h"
#include "runtime/run_time_error.h"

using namespace trombal;

namespace {

unsigned word_at(const std::uint8_t* data, std::size_t at) { return data[at] | (data[at + 1] << 8); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enter_work_directory();
  fuzz::write_file("IMAGE.000", data, size);

  TextScreen screen;
  screen.set_color(14, 1);
  screen.locate(12, 40);
  // What the screen held before, byte by byte.
  std::array<std::uint8_t, TextScreen::byte_count> before{};
  for (int i = 0; i < TextScreen::byte_count; ++i) before[i] = screen.screen_byte(i);

  FileSlots files;
  files.open_file("i", 3, "IMAGE.000");  // the viewer's slot stays open meanwhile
  int number = 0;
  try {
    load_screen_image(files, screen, "IMAGE.000");
  } catch (const RunTimeError& error) {
    number = error.number;
  }

  const bool has_header = size >= 7;
  const std::size_t length = has_header ? word_at(data, 5) : 0;
  const bool complete = has_header && size >= 7 + length;
  fuzz::check(number == (complete ? 0 : 54), "the wrong outcome for the file's length");
  fuzz::check(screen.cursor_row() == 12 && screen.cursor_column() == 40, "the cursor moved");
  fuzz::check(screen.foreground() == 14 && screen.background() == 1, "the colours changed");
  fuzz::check(files.is_open(3) && files.open_count() == 1, "the slots changed");

  // The bytes read land at their linear address if it falls inside the
  // screen's 4000 bytes at B800:0000; nothing else changes.
  std::array<std::uint8_t, TextScreen::byte_count> expected = before;
  if (has_header) {
    const long first = static_cast<long>(word_at(data, 1)) * 16 + word_at(data, 3) - 0xB8000L;
    const std::size_t got = std::min(length, size - 7);
    for (std::size_t i = 0; i < got; ++i) {
      const long target = first + static_cast<long>(i);
      if (target >= 0 && target < TextScreen::byte_count) expected[target] = data[7 + i];
    }
  }
  for (int i = 0; i < TextScreen::byte_count; ++i)
    fuzz::check(screen.screen_byte(i) == expected[i], "a screen byte differs from the image");
  files.close_all();
  return 0;
}
