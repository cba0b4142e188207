#pragma once
// Turns the bytes a terminal sends into key events. A pure state machine: the
// caller feeds bytes as they arrive and calls timeout() when no byte came for
// a short while after a partial sequence (so a lone Esc becomes Esc); it
// never reads a file or a clock itself.
//
// What comes out:
// - a known escape sequence: its named key;
// - an unknown CSI or SS3 sequence (ECMA-48 5.4: parameter bytes 0x30-0x3F,
//   intermediates 0x20-0x2F, final 0x40-0x7E): one Key::Unknown, all its
//   bytes consumed, so that none of them reaches the program as a character;
// - Esc followed at once by a character: AltCharacter with that byte; Esc
//   followed by a known sequence: that key with Alt added (rxvt's Alt);
// - UTF-8 input: the code page 437 byte of the character, or Key::Unknown for
//   a character code page 437 lacks or for malformed input; under a
//   single-byte character set (a Latin-1 locale, say) each byte of the upper
//   half is its character of that set, turned into code page 437 the same way;
// - DEL (127), which the Backspace key sends on most terminals, as 8, the
//   program's Backspace; every other byte below 128 as itself.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "console/keys/key_table.h"
#include "console/keys/keys.h"

namespace trombal {

class KeyDecoder {
 public:
  // The characters of bytes 0x80-0xFF in a single-byte character set; 0 for
  // a byte that is no character there.
  using UpperHalf = std::array<char32_t, 128>;

  // Decodes UTF-8 input, or the single-byte set `upper_half` when given.
  explicit KeyDecoder(KeyTable table = KeyTable(), std::optional<UpperHalf> upper_half = {})
      : table_(std::move(table)), upper_half_(upper_half) {}

  // Takes the next input byte.
  void feed(std::uint8_t byte);

  // Says that no byte followed in time: a partial sequence is decided now
  // (Esc alone is Esc, Esc plus one byte is Alt with it, longer is Unknown).
  void timeout();

  // True while bytes wait for more input or a timeout.
  bool partial() const { return !pending_.empty() || skipping_; }

  bool has_event() const { return !events_.empty(); }
  // The oldest decoded event, if any.
  std::optional<KeyEvent> next_event();

  // Drops decoded events and partial input.
  void clear();

 private:
  // Decodes what `pending_` holds as far as it can.
  void decode();
  // Each returns true when it consumed the start of `pending_`, false when
  // it needs more bytes.
  bool decode_escape();
  bool decode_utf8(std::size_t start, bool alt);
  // The byte at `start` of a single-byte character set; always consumed.
  bool decode_single_byte(std::size_t start, bool alt);
  // A character typed, as its code page 437 byte when it has one.
  KeyEvent typed_character(char32_t code, bool alt) const;
  bool decode_control_sequence();
  void consume(std::size_t count, KeyEvent event);

  KeyTable table_;
  std::optional<UpperHalf> upper_half_;
  std::string pending_;
  bool skipping_ = false;  // inside an over-long sequence being swallowed
  std::deque<KeyEvent> events_;
};

}  // namespace trombal
