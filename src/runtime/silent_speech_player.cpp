#include <memory>

#include "runtime/speech_player.h"

namespace trombal {

namespace {

class SilentSpeechPlayer : public SpeechPlayer {
 public:
  void say(SpeechSound) override {}
  void cut() override {}
  bool wait_until_quiet(std::chrono::milliseconds) override { return true; }
  bool has_device() override { return false; }
};

}  // namespace

std::unique_ptr<SpeechPlayer> make_silent_speech_player() { return std::make_unique<SilentSpeechPlayer>(); }

}  // namespace trombal
