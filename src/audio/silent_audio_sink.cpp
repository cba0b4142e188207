#include <memory>

#include "audio/audio_sink.h"
#include "audio/tick_pacer.h"

namespace trombal {

namespace {

class SilentAudioSink : public AudioSink {
 public:
  void begin() override { pacer_.start(); }
  void play_tick(int) override { pacer_.wait_tick(); }
  void end(Ending) override {}

 private:
  TickPacer pacer_;
};

}  // namespace

std::unique_ptr<AudioSink> make_silent_audio_sink() { return std::make_unique<SilentAudioSink>(); }

}  // namespace trombal
