#pragma once
// The game's voice for --speak: the words shown, said through espeak-ng on
// the sound device. Without espeak-ng (no --speak) the voice is silent.

#include <memory>

#include "game/word_voice.h"
#include "runtime/speech_player.h"
#include "speech/espeak.h"

namespace trombal {

// A voice over `espeak` that says the words on `player`, or a silent one
// when `espeak` is null. The player outlives the voice.
std::unique_ptr<WordVoice> make_word_voice(std::unique_ptr<speech::Espeak> espeak, SpeechPlayer& player);

}  // namespace trombal
