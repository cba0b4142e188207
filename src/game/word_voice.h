#pragma once
// A voice that says the game's words aloud (the command line's --speak).
// The game asks it to say each word as the word is shown and to hush as soon
// as a key comes, so that speech never delays a key; without the option the
// voice is silent and the game is as it always was.

#include <string_view>

#include "console/console.h"

namespace trombal {

class WordVoice {
 public:
  virtual ~WordVoice() = default;
  // Starts saying `word` (code page 437 bytes) and returns at once.
  virtual void say(std::string_view word) = 0;
  // Stops whatever is being said; returns at once.
  virtual void hush() = 0;
  // False for a voice that never says anything.
  virtual bool speaks() const = 0;
};

class SilentWordVoice : public WordVoice {
 public:
  void say(std::string_view) override {}
  void hush() override {}
  bool speaks() const override { return false; }
};

// Says `word` once the screen that shows it is on the terminal: making the
// word's sound takes the processor for a while, and must never come before
// the screen. With a silent voice, nothing at all is done.
void say_shown_word(WordVoice& voice, Console& console, std::string_view word);

}  // namespace trombal
