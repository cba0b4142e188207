#include "program/services.h"

#include <utility>


namespace trombal {

Services::Services(Terminal& terminal, Clock& clock, std::unique_ptr<AudioSink> audio,
                   std::string installed_data, std::string syllable_file,
                   std::unique_ptr<WordVoice> given_voice)
    : terminal(terminal),
      clock(clock),
      files(std::move(installed_data)),
      tones(std::move(audio)),
      console(screen, terminal),
      input(console),
      voice(given_voice ? std::move(given_voice) : std::make_unique<SilentWordVoice>()),
      game{console, screen, input, files, random, clock, tones, syllables, *this->voice, std::move(syllable_file)} {}

}  // namespace trombal
