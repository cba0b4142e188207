#pragma once
// The game's voice for --speak: the words shown, said through espeak-ng on
// the sound device. Without espeak-ng (no --speak) the voice is silent.

#include <memory>

#include "game/word_voice.h"
#include "runtime/tones.h"
#include "speech/espeak.h"

namespace trombal {

// A voice over `espeak`, or a silent one when `espeak` is null. Its sound
// shares the device with `tones`.
std::unique_ptr<WordVoice> make_word_voice(std::unique_ptr<speech::Espeak> espeak, ToneQueue& tones);

}  // namespace trombal
