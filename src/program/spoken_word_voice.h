#pragma once
// The game's voice for --speak: the words shown, said through espeak-ng on
// the sound device. Without espeak-ng (no --speak) the voice is silent.

#include <memory>

#include "audio/sound_device.h"
#include "game/word_voice.h"
#include "speech/espeak.h"

namespace trombal {

// A voice over `espeak` that says the words on a speech player of its own
// over `sound`, or a silent one when `espeak` is null (nothing of the sound
// device is touched then).
std::unique_ptr<WordVoice> make_word_voice(std::unique_ptr<speech::Espeak> espeak, std::shared_ptr<SoundDevice> sound);

}  // namespace trombal
