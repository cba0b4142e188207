#include "program/spoken_word_voice.h"

#include <string>

#include "audio/speech_player.h"
#include "encoding/cp437.h"
#include "speech/word_speaker.h"

namespace trombal {
namespace {

class SpokenWordVoice : public WordVoice {
 public:
  SpokenWordVoice(std::unique_ptr<speech::Espeak> espeak, std::shared_ptr<SoundDevice> sound)
      : espeak_(std::move(espeak)), player_(make_speech_player(std::move(sound))), speaker_(*espeak_, *player_) {}

  void say(std::string_view word) override {
    // espeak-ng reads UTF-8; the game's words are code page 437.
    speaker_.say(cp437_to_utf8(word));
  }
  void hush() override { speaker_.hush(); }
  bool speaks() const override { return true; }

 private:
  std::unique_ptr<speech::Espeak> espeak_;  // outlives the speaker's thread
  std::unique_ptr<SpeechPlayer> player_;    // and so does the player
  speech::WordSpeaker speaker_;
};

}  // namespace

std::unique_ptr<WordVoice> make_word_voice(std::unique_ptr<speech::Espeak> espeak, std::shared_ptr<SoundDevice> sound) {
  if (!espeak) return std::make_unique<SilentWordVoice>();
  return std::make_unique<SpokenWordVoice>(std::move(espeak), std::move(sound));
}

}  // namespace trombal
