#pragma once
// The line editor's key table: what each key event does to the line.

#include "console/keys/keys.h"

namespace trombal {

enum class EditAction {
  Type,          // the event's byte goes into the line
  Enter,         // ends the editing
  Backspace,     // deletes left of the cursor (under it at the start)
  Delete,        // deletes under the cursor
  Left,          // one byte left
  Right,         // one byte right, a space at the end
  Home,          // to the start
  End,           // to the end
  WordLeft,      // to the start of the word before the cursor
  WordRight,     // to the start of the next word
  DeleteToEnd,   // deletes from the cursor to the end
  Clear,         // empties the line
  ToggleInsert,  // switches insert mode
  Tab,           // spaces up to the next multiple of 8
  ToggleKeyRow,  // the function-key label row on row 25, or not
  EndInsert,     // leaves insert mode, nothing else
  Break,         // ends the program
  Nothing,       // F1-F12
  Beep,          // a key without a meaning here
};

// The action of a key. Shift is ignored on the editing keys (Shift+Left acts
// as Left) but not on the function keys. Alt combinations and keys the
// decoder does not know beep.
EditAction edit_action(const KeyEvent& event);

}  // namespace trombal
