#include "console/keys/key_decoder.h"

#include "encoding/cp437.h"

namespace trombal {

namespace {

constexpr std::uint8_t escape = 27;
constexpr std::uint8_t del = 127;
constexpr std::uint8_t backspace = 8;

// A sequence that has not ended after this many bytes is no key: it is
// delivered as Unknown and the rest of it swallowed, so a stuck or hostile
// stream cannot grow the buffer.
constexpr std::size_t longest_sequence = 32;

// ECMA-48 5.4: parameter (0x30-0x3F) and intermediate (0x20-0x2F) bytes, then
// one final byte (0x40-0x7E).
bool is_inner_byte(std::uint8_t b) { return b >= 0x20 && b <= 0x3F; }
bool is_final_byte(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }

std::uint8_t byte_at(const std::string& s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

// The program's byte for an ASCII byte typed: DEL is the Backspace key.
std::uint8_t typed_byte(std::uint8_t b) { return b == del ? backspace : b; }

KeyEvent alt_character(std::uint8_t b) { return KeyEvent::named(Key::AltCharacter, modifier_none, b); }

}  // namespace

void KeyDecoder::feed(std::uint8_t byte) {
  if (skipping_) {
    if (is_inner_byte(byte)) return;
    skipping_ = false;
    if (is_final_byte(byte)) return;
  }
  pending_.push_back(static_cast<char>(byte));
  decode();
}

std::optional<KeyEvent> KeyDecoder::next_event() {
  if (events_.empty()) return std::nullopt;
  KeyEvent event = events_.front();
  events_.pop_front();
  return event;
}

void KeyDecoder::clear() {
  pending_.clear();
  events_.clear();
  skipping_ = false;
}

void KeyDecoder::consume(std::size_t count, KeyEvent event) {
  pending_.erase(0, count);
  events_.push_back(event);
}

void KeyDecoder::decode() {
  while (!pending_.empty()) {
    const std::uint8_t first = byte_at(pending_, 0);
    bool done;
    if (first == escape)
      done = decode_escape();
    else if (first < 0x80) {
      consume(1, KeyEvent::character(typed_byte(first)));
      done = true;
    } else
      done = upper_half_ ? decode_single_byte(0, false) : decode_utf8(0, false);
    if (!done) return;
  }
}

bool KeyDecoder::decode_escape() {
  if (pending_.size() < 2) return false;
  const KeyTable::Result known = table_.match(pending_);
  if (known.match == KeyTable::Match::Complete) {
    consume(pending_.size(), known.event);
    return true;
  }
  if (known.match == KeyTable::Match::Partial) return false;

  const std::uint8_t second = byte_at(pending_, 1);
  if (second == '[' || second == 'O') return decode_control_sequence();
  if (second == escape) {
    // Esc before a sequence: rxvt's way of sending Alt with that key.
    const KeyTable::Result inner = table_.match(std::string_view(pending_).substr(1));
    if (inner.match == KeyTable::Match::Partial) return false;
    if (inner.match == KeyTable::Match::Complete) {
      KeyEvent event = inner.event;
      event.modifiers |= modifier_alt;
      consume(pending_.size(), event);
      return true;
    }
    // Not a known key after all: the first Esc was a key of its own.
    consume(1, KeyEvent::character(escape));
    return true;
  }
  if (second < 0x80) {
    consume(2, alt_character(typed_byte(second)));
    return true;
  }
  return upper_half_ ? decode_single_byte(1, true) : decode_utf8(1, true);
}

// An unknown CSI or SS3 sequence, consumed whole as one Unknown key.
bool KeyDecoder::decode_control_sequence() {
  // The Linux console's function keys are CSI [ X: that "[" is no final, and
  // exactly one final byte follows it.
  const bool linux_form = byte_at(pending_, 1) == '[' && pending_.size() > 2 && pending_[2] == '[';
  for (std::size_t i = linux_form ? 3 : 2; i < pending_.size(); ++i) {
    const std::uint8_t b = byte_at(pending_, i);
    if (is_final_byte(b)) {
      consume(i + 1, KeyEvent::named(Key::Unknown));
      return true;
    }
    if (!is_inner_byte(b) || linux_form) {
      // A byte no sequence may hold ends it; that byte is decoded anew.
      consume(i, KeyEvent::named(Key::Unknown));
      return true;
    }
  }
  if (pending_.size() < longest_sequence) return false;
  consume(pending_.size(), KeyEvent::named(Key::Unknown));
  skipping_ = true;
  return true;
}

// The UTF-8 character at `start` (after an Esc when `alt`). A malformed
// sequence is one Unknown key; the byte that broke it is decoded anew.
bool KeyDecoder::decode_utf8(std::size_t start, bool alt) {
  const std::uint8_t lead = byte_at(pending_, start);
  std::size_t length;
  char32_t code;
  // RFC 3629: the leads, and the narrower second-byte ranges that rule out
  // overlong forms, surrogates and values beyond U+10FFFF.
  std::uint8_t low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    consume(start + 1, KeyEvent::named(Key::Unknown));
    return true;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (start + i >= pending_.size()) return false;
    const std::uint8_t b = byte_at(pending_, start + i);
    if (b < low || b > high) {
      consume(start + i, KeyEvent::named(Key::Unknown));
      return true;
    }
    low = 0x80;
    high = 0xBF;
    code = (code << 6) | (b & 0x3F);
  }
  consume(start + length, typed_character(code, alt));
  return true;
}

bool KeyDecoder::decode_single_byte(std::size_t start, bool alt) {
  const char32_t code = (*upper_half_)[byte_at(pending_, start) - 0x80];
  consume(start + 1, code == 0 ? KeyEvent::named(Key::Unknown) : typed_character(code, alt));
  return true;
}

KeyEvent KeyDecoder::typed_character(char32_t code, bool alt) const {
  const std::optional<std::uint8_t> byte = unicode_to_cp437(code);
  if (!byte) return KeyEvent::named(Key::Unknown);
  return alt ? alt_character(*byte) : KeyEvent::character(*byte);
}

void KeyDecoder::timeout() {
  skipping_ = false;
  while (!pending_.empty()) {
    const bool esc_first = byte_at(pending_, 0) == escape;
    if (!esc_first) {
      // An unfinished UTF-8 character.
      consume(pending_.size(), KeyEvent::named(Key::Unknown));
    } else if (pending_.size() == 1 || byte_at(pending_, 1) == escape) {
      consume(1, KeyEvent::character(escape));
    } else if (pending_.size() == 2 && byte_at(pending_, 1) < 0x80) {
      // Alt+[ and Alt+O look like the start of CSI and SS3 until now.
      consume(2, alt_character(byte_at(pending_, 1)));
    } else {
      consume(pending_.size(), KeyEvent::named(Key::Unknown));
    }
  }
}

}  // namespace trombal
