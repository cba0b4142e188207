#include "program/services.h"

namespace trombal {

Services::Services(Terminal& terminal, Clock& clock, std::unique_ptr<AudioSink> audio,
                   std::string installed_data)
    : terminal(terminal),
      clock(clock),
      files(std::move(installed_data)),
      tones(std::move(audio)),
      console(screen, terminal),
      input(console),
      game{console, screen, input, files, random, clock, tones, syllables} {}

}  // namespace trombal
