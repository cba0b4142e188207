#include "program/services.h"

#include <utility>

#include "program/spoken_word_voice.h"

namespace trombal {

Services::Services(Terminal& terminal, Clock& clock, std::unique_ptr<AudioSink> audio,
                   std::string installed_data, std::string syllable_file,
                   std::unique_ptr<SpeechPlayer> speech, std::unique_ptr<speech::Espeak> espeak)
    : terminal(terminal),
      clock(clock),
      files(std::move(installed_data)),
      tones(std::move(audio)),
      speech(speech ? std::move(speech) : make_silent_speech_player()),
      console(screen, terminal),
      input(console),
      voice(make_word_voice(std::move(espeak), *this->speech)),
      game{console, screen, input, files, random, clock, tones, syllables, *voice, std::move(syllable_file)} {}

}  // namespace trombal
