#pragma once
// The escape sequences that terminals send for keys without a character of
// their own, as data: the xterm/VT220, rxvt and Linux console forms built in,
// and the terminfo key strings of the terminal at hand added at start-up.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "console/keys/keys.h"

namespace trombal {

// One sequence and the key it stands for.
struct KeySequence {
  std::string bytes;
  Key key;
  std::uint8_t modifiers = modifier_none;
};

// A terminfo key capability and the key it names.
struct TerminfoKey {
  std::string capability;
  Key key;
  std::uint8_t modifiers;
};

// The capabilities looked up at start-up: the standard ones (kcuu1, khome,
// kf1, kLFT, ...) and ncurses' extended modified forms (kUP5, kRIT3, ...).
std::span<const TerminfoKey> terminfo_keys();

// The sequences that xterm, VT220 emulations, rxvt and the Linux console send.
std::span<const KeySequence> builtin_key_sequences();

class KeyTable {
 public:
  enum class Match { None, Partial, Complete };
  struct Result {
    Match match = Match::None;
    KeyEvent event;  // for Complete
  };

  // A table of the built-in sequences.
  KeyTable();

  // Adds a sequence; it replaces an equal one already there. Sequences that
  // do not start with Esc, or are Esc alone, are ignored: they are not
  // escape sequences and the decoder handles such bytes itself.
  void add(std::string_view bytes, Key key, std::uint8_t modifiers = modifier_none);

  // Says whether `input` is a whole sequence of the table, the start of one,
  // or neither.
  Result match(std::string_view input) const;

 private:
  std::map<std::string, KeyEvent, std::less<>> sequences_;
};

}  // namespace trombal
