#include "program/services.h"

#include <utility>

namespace trombal {

Services::Services(Terminal& terminal, Clock& clock, std::unique_ptr<AudioSink> audio,
                   std::string installed_data, std::string syllable_file)
    : terminal(terminal),
      clock(clock),
      files(std::move(installed_data)),
      tones(std::move(audio)),
      console(screen, terminal),
      input(console),
      game{console, screen, input, files, random, clock, tones, syllables, std::move(syllable_file)} {}

}  // namespace trombal
