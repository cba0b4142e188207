// The key decoder over arbitrary terminal input. Byte 0xFF, which no UTF-8
// text holds, stands for a pause: the timeout.
//
// The invariant: no byte of a complete CSI or SS3 sequence (Esc, "[" or "O",
// parameter and intermediate bytes 0x20-0x3F, one final byte 0x40-0x7E, with
// no pause inside; the Linux console's Esc [ [ X too) comes out as a
// character. So while such a sequence's bytes after its Esc are fed, no
// Character or AltCharacter event appears, except the Esc of an Esc just
// before the sequence (the rxvt Alt prefix that turned out to be a key of
// its own), and once its last byte is in, nothing of it is held back. A
// sequence of the key table ends where the table's entry ends, as rxvt's
// "Esc [ 2 $" (Shift+Insert) ends at the "$" ECMA-48 calls intermediate.

#include <cstdint>
#include <string_view>
#include <vector>

#include "console/keys/key_decoder.h"
#include "fuzz_support.h"

using namespace trombal;

namespace {

constexpr std::uint8_t pause_byte = 0xFF;
constexpr std::uint8_t escape = 27;

bool is_inner(std::uint8_t b) { return b >= 0x20 && b <= 0x3F; }
bool is_final(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// Marks what belongs to complete sequences: 0 outside, 1 inside, 2 the last
// byte of one.
std::vector<int> mark_sequences(const std::uint8_t* data, std::size_t size) {
  static const KeyTable table;
  std::vector<int> marks(size, 0);
  std::size_t i = 0;
  while (i < size) {
    if (data[i] != escape || i + 2 >= size || (data[i + 1] != '[' && data[i + 1] != 'O')) {
      ++i;
      continue;
    }
    std::size_t j = i + 2;
    std::size_t known = 0;
    for (std::size_t k = j; k < size && data[k] != pause_byte; ++k) {
      const std::string_view prefix(reinterpret_cast<const char*>(data + i), k - i + 1);
      const KeyTable::Match match = table.match(prefix).match;
      if (match == KeyTable::Match::Complete) known = k;
      if (match != KeyTable::Match::Partial) break;
    }
    if (known != 0) {
      for (std::size_t k = i + 1; k < known; ++k) marks[k] = 1;
      marks[known] = 2;
      i = known + 1;
      continue;
    }
    if (data[i + 1] == '[' && data[j] == '[') {
      // Esc [ [ X: exactly one byte more, when it is a final byte.
      const bool four = j + 1 < size && is_final(data[j + 1]);
      const std::size_t last = four ? j + 1 : j;
      for (std::size_t k = i + 1; k <= last; ++k) marks[k] = 1;
      // Esc [ [ alone is decided only by the byte after it.
      if (four) marks[last] = 2;
      i = last + 1;
      continue;
    }
    while (j < size && is_inner(data[j])) ++j;
    if (j < size && is_final(data[j])) {
      for (std::size_t k = i + 1; k < j; ++k) marks[k] = 1;
      marks[j] = 2;
      i = j + 1;
    } else {
      i = j;  // broken by a pause or another byte: that byte starts afresh
    }
  }
  return marks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<int> marks = mark_sequences(data, size);
  KeyDecoder decoder;
  std::size_t fed = 0, characters = 0;
  std::size_t start = 0;  // where the sequence being fed began
  bool alt_escape_seen = false;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == pause_byte) {
      decoder.timeout();
      fuzz::check(!decoder.partial(), "still partial after a timeout");
    } else {
      decoder.feed(data[i]);
      ++fed;
    }
    if (marks[i] != 0 && (i == 0 || marks[i - 1] == 0 || marks[i - 1] == 2)) {
      start = i - 1;  // the sequence's Esc
      alt_escape_seen = false;
    }
    while (auto event = decoder.next_event()) {
      if (event->is_character()) ++characters;
      if (marks[i] == 0) continue;
      const bool printable = event->is_character() || event->key == Key::AltCharacter;
      if (!printable) continue;
      const bool alt_escape = event->is_character() && event->byte == escape && start > 0 &&
                              data[start - 1] == escape && !alt_escape_seen;
      fuzz::check(alt_escape, "a byte of an escape sequence came out as a character");
      alt_escape_seen = true;
    }
    if (marks[i] == 2)
      fuzz::check(!decoder.partial(), "a complete sequence is still held back");
  }
  decoder.timeout();
  while (auto event = decoder.next_event())
    if (event->is_character()) ++characters;
  fuzz::check(characters <= fed, "more characters than bytes");
  return 0;
}
