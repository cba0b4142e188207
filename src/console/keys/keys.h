#pragma once
// Key events: what the key decoder makes of terminal input. A key is either a
// character (one code page 437 byte, control codes included: Enter 13, Esc 27,
// Ctrl+C 3) or a named key without a character of its own, with modifiers.

#include <cstdint>
#include <string>

namespace trombal {

enum class Key : std::uint8_t {
  None,  // a character key: see KeyEvent::byte
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  Insert,
  Delete,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  BackTab,       // Shift+Tab
  Break,         // Ctrl+Break
  AltCharacter,  // Alt (or Esc at once) followed by the character in `byte`
  Unknown,       // an escape sequence the table does not know, consumed whole,
                 // or a character code page 437 lacks
};

// Modifier flags, as the xterm "1;m" parameter encodes them (m - 1).
enum KeyModifier : std::uint8_t {
  modifier_none = 0,
  modifier_shift = 1,
  modifier_alt = 2,
  modifier_ctrl = 4,
};

struct KeyEvent {
  enum class Kind : std::uint8_t {
    Character,  // `byte` is the key's code page 437 byte
    Named,      // `key` and `modifiers` say which; `byte` only for AltCharacter
    HangUp,     // no more input will come (end of input, hang-up, SIGTERM)
  };

  Kind kind = Kind::Character;
  std::uint8_t byte = 0;
  Key key = Key::None;
  std::uint8_t modifiers = modifier_none;

  static KeyEvent character(std::uint8_t b) { return {Kind::Character, b, Key::None, 0}; }
  static KeyEvent named(Key k, std::uint8_t mods = modifier_none, std::uint8_t b = 0) {
    return {Kind::Named, b, k, mods};
  }
  static KeyEvent hang_up() { return {Kind::HangUp, 0, Key::None, 0}; }

  bool is_character() const { return kind == Kind::Character; }
  bool is(Key k, std::uint8_t mods = modifier_none) const {
    return kind == Kind::Named && key == k && modifiers == mods;
  }
  // The byte read_key returns: the character, or 0 for every named key.
  std::uint8_t read_key_byte() const { return kind == Kind::Character ? byte : 0; }

  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// A printable name for logs and tests: "a", "Ctrl+C", "Enter", "Ctrl+Left",
// "Alt+x", "F5", "Unknown".
std::string key_name(const KeyEvent& event);

}  // namespace trombal
