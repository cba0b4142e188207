#pragma once
// A terminal for unit tests: keys come from a script, presenting counts
// frames and bells, and the screen model itself is what a test inspects.

#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "console/screen/text_screen.h"
#include "console/terminal/terminal.h"

namespace trombal::testing {

class ScriptedTerminal : public Terminal {
 public:
  // Queues each byte of `bytes` as a character key.
  void type(std::string_view bytes);
  void press(KeyEvent event) { keys_.push_back({event, std::exchange(pause_next_, false)}); }
  // Makes the next queued key look typed after the program waits for it:
  // key_waiting() is false until it is read. Without a pause the whole
  // script is type-ahead.
  void pause() { pause_next_ = true; }
  // Queues each byte of `bytes` as a character key, each typed after a wait.
  void type_slowly(std::string_view bytes);

  void present(TextScreen& screen) override;
  // The next scripted key; a HangUp once the script is used up.
  KeyEvent wait_key() override;
  bool key_waiting() override { return !keys_.empty() && !keys_.front().after_pause; }
  void discard_typed_keys() override { keys_.clear(); }
  void restore() override { ++restores; }

  int presents = 0;
  // The cursor at each present: its shape while shown, nothing while hidden.
  std::vector<std::optional<CursorShape>> presented_cursors;
  int bells = 0;
  int restores = 0;
  std::size_t keys_left() const { return keys_.size(); }

 private:
  struct ScriptedKey {
    KeyEvent event;
    bool after_pause;
  };
  std::deque<ScriptedKey> keys_;
  bool pause_next_ = false;
};

}  // namespace trombal::testing
