#include "console/keys/keys.h"

#include <array>
#include <cstdio>

#include "encoding/cp437.h"

namespace trombal {

namespace {

// Names of the named keys, in the order of Key.
constexpr std::array<const char*, 27> named_key_names{
    "None", "Up",  "Down", "Left", "Right", "Home", "End", "Insert", "Delete",
    "PageUp", "PageDown", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
    "F9", "F10", "F11", "F12", "Shift+Tab", "Ctrl+Break", "Alt", "Unknown",
};
static_assert(named_key_names.size() == static_cast<std::size_t>(Key::Unknown) + 1);

// Control bytes that have a key of their own; the others are Ctrl+letter.
std::string control_name(std::uint8_t byte) {
  switch (byte) {
    case 0: return "Ctrl+@";
    case 8: return "Backspace";
    case 9: return "Tab";
    case 13: return "Enter";
    case 27: return "Esc";
    case 28: return "Ctrl+\\";
    case 29: return "Ctrl+]";
    case 30: return "Ctrl+^";
    case 31: return "Ctrl+_";
    case 127: return "Ctrl+?";
    default: return std::string("Ctrl+") + static_cast<char>('A' + byte - 1);
  }
}

std::string character_name(std::uint8_t byte) {
  if (byte < 32 || byte == 127) return control_name(byte);
  if (byte == 32) return "Space";
  if (byte < 127) return std::string(1, static_cast<char>(byte));
  // Bytes of the upper half: the glyph and the code, e.g. "é (0x82)".
  std::string name;
  append_utf8(name, cp437_to_unicode(byte));
  char code[8];
  std::snprintf(code, sizeof code, " (0x%02X)", byte);
  return name + code;
}

std::string modifier_prefix(std::uint8_t modifiers) {
  std::string prefix;
  if (modifiers & modifier_ctrl) prefix += "Ctrl+";
  if (modifiers & modifier_alt) prefix += "Alt+";
  if (modifiers & modifier_shift) prefix += "Shift+";
  return prefix;
}

}  // namespace

std::string key_name(const KeyEvent& event) {
  switch (event.kind) {
    case KeyEvent::Kind::HangUp:
      return "HangUp";
    case KeyEvent::Kind::Character:
      return character_name(event.byte);
    case KeyEvent::Kind::Named:
      break;
  }
  if (event.key == Key::AltCharacter)
    return modifier_prefix(event.modifiers | modifier_alt) + character_name(event.byte);
  const auto index = static_cast<std::size_t>(event.key);
  const char* name = index < named_key_names.size() ? named_key_names[index] : "Unknown";
  return modifier_prefix(event.modifiers) + name;
}

}  // namespace trombal
