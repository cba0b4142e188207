#include "console/line/line_editor_keys.h"

#include <array>

namespace trombal {

namespace {

using enum EditAction;

// Codes 0-31: the control keys and their named twins (Ctrl+] is Left, ...).
// Codes 32-255 are all typed.
constexpr std::array<EditAction, 32> control_actions{
    Beep,          // 0  Ctrl+@
    Type,          // 1  Ctrl+A
    WordLeft,      // 2  Ctrl+B
    Break,         // 3  Ctrl+C
    Type,          // 4  Ctrl+D
    DeleteToEnd,   // 5  Ctrl+E
    WordRight,     // 6  Ctrl+F
    Beep,          // 7  Ctrl+G
    Backspace,     // 8  Ctrl+H
    Tab,           // 9  Ctrl+I
    EndInsert,     // 10 Ctrl+J
    Home,          // 11 Ctrl+K
    Beep,          // 12 Ctrl+L
    Enter,         // 13 Ctrl+M
    End,           // 14 Ctrl+N
    Type,          // 15 Ctrl+O
    Type,          // 16 Ctrl+P
    Type,          // 17 Ctrl+Q
    ToggleInsert,  // 18 Ctrl+R
    Type,          // 19 Ctrl+S
    ToggleKeyRow,  // 20 Ctrl+T
    Clear,         // 21 Ctrl+U
    Type,          // 22 Ctrl+V
    Type,          // 23 Ctrl+W
    Type,          // 24 Ctrl+X
    Type,          // 25 Ctrl+Y
    Type,          // 26 Ctrl+Z
    Clear,         // 27 Esc
    Right,         // 28 Ctrl+Backslash
    Left,          // 29 Ctrl+]
    Beep,          // 30 Ctrl+^
    Beep,          // 31 Ctrl+_
};

struct NamedKeyAction {
  Key key;
  std::uint8_t modifiers;
  EditAction action;
};

// Named keys; every one not listed (Up, Down, Page Up, Page Down, Ctrl+Home,
// Ctrl+Page Down, Shift+Tab, F-keys with a modifier, ...) beeps.
constexpr std::array named_actions{
    NamedKeyAction{Key::Left, modifier_none, Left},
    NamedKeyAction{Key::Right, modifier_none, Right},
    NamedKeyAction{Key::Home, modifier_none, Home},
    NamedKeyAction{Key::End, modifier_none, End},
    NamedKeyAction{Key::Left, modifier_ctrl, WordLeft},
    NamedKeyAction{Key::Right, modifier_ctrl, WordRight},
    NamedKeyAction{Key::End, modifier_ctrl, DeleteToEnd},
    NamedKeyAction{Key::Delete, modifier_none, Delete},
    NamedKeyAction{Key::Insert, modifier_none, ToggleInsert},
};

bool is_function_key(Key key) { return key >= Key::F1 && key <= Key::F12; }

}  // namespace

EditAction edit_action(const KeyEvent& event) {
  switch (event.kind) {
    case KeyEvent::Kind::Character:
      return event.byte < control_actions.size() ? control_actions[event.byte] : Type;
    case KeyEvent::Kind::HangUp:
      return Nothing;  // the console ends the program before this is asked
    case KeyEvent::Kind::Named:
      break;
  }
  if (event.key == Key::Break) return Break;
  if (is_function_key(event.key)) return event.modifiers == modifier_none ? Nothing : Beep;
  const auto modifiers = static_cast<std::uint8_t>(event.modifiers & ~modifier_shift);
  for (const NamedKeyAction& row : named_actions) {
    if (row.key == event.key && row.modifiers == modifiers) return row.action;
  }
  return Beep;
}

}  // namespace trombal
