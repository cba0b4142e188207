// Loading a memory image onto the text screen.

#include "files/screen_image.h"

#include <array>
#include <span>
#include <cstdint>
#include <vector>

#include "files/host_errors.h"
#include "runtime/run_time_error.h"

namespace trombal {
namespace {

constexpr std::size_t header_size = 7;
constexpr std::size_t longest_data = 0xFFFF;
// The colour text screen's memory starts at B800:0000.
constexpr long screen_address = 0xB800L * 16;

unsigned word_at(const std::array<std::uint8_t, header_size>& header, std::size_t at) {
  return header[at] | (header[at + 1] << 8);
}

// Places data at segment:offset by linear address, so that any header that
// points into the screen's 4000 bytes lands there; bytes aimed anywhere else
// (other memory, or past the screen) are read and dropped.
void place(TextScreen& screen, unsigned segment, unsigned offset,
           const std::vector<std::uint8_t>& data, std::size_t count) {
  const long first = static_cast<long>(segment) * 16 + offset - screen_address;
  for (std::size_t i = 0; i < count; ++i) {
    const long target = first + static_cast<long>(i);
    if (target >= 0 && target < TextScreen::byte_count)
      screen.put_screen_byte(static_cast<int>(target), data[i]);
  }
}

}  // namespace

void load_screen_image(FileSlots& files, TextScreen& screen, std::string_view name,
                       std::source_location caller) {
  // Room for the longest image is taken before opening, so that nothing can
  // fail between opening the private slot and closing it again. Linux has no
  // mandatory locks, so other writers cannot be kept out meanwhile.
  std::vector<std::uint8_t> data(longest_data);
  files.open_private_slot(name, caller);
  bool complete = false;
  std::array<std::uint8_t, header_size> header{};
  if (files.read_direct(header) == header_size) {
    // header[0] is the tag, which is not looked at.
    const unsigned length = word_at(header, 5);
    const std::size_t got = files.read_direct(std::span(data).first(length));
    place(screen, word_at(header, 1), word_at(header, 3), data, got);
    complete = got == length;
  }
  files.close_file(FileSlots::private_slot, caller);
  if (!complete) raise_error(error_number::bad_mode, caller);
}

}  // namespace trombal
