#pragma once
// The services of one run, made once and wired together here: main builds
// them over the host's terminal, clock and sound, the picture tool and the
// tests over their own. Each lives as long as this object, and the game
// sees them all through `game`. `installed_data` is the installed program's
// data folder for the file slots (see files/data_folder.h), empty when the
// program is not installed. `syllable_file`: a host path that the word
// game reads instead of sons.dat, empty for sons.dat. `voice` says the
// game's words (--speak: program/spoken_word_voice.h); without one the run
// is silent.

#include <memory>
#include <string>

#include "audio/audio_sink.h"
#include "audio/tones.h"
#include "console/console.h"
#include "console/line/line_input.h"
#include "console/screen/text_screen.h"
#include "console/terminal/terminal.h"
#include "files/text_files.h"
#include "game/game_services.h"
#include "game/word_voice.h"
#include "runtime/clock.h"
#include "runtime/random.h"
#include "syllables/syllable_table.h"

namespace trombal {

struct Services {
  Services(Terminal& terminal, Clock& clock, std::unique_ptr<AudioSink> audio,
           std::string installed_data = {}, std::string syllable_file = {},
           std::unique_ptr<WordVoice> voice = nullptr);
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  Terminal& terminal;
  Clock& clock;
  TextScreen screen;
  FileSlots files;
  ToneQueue tones;
  Console console;
  LineInput input;
  RandomGenerator random;
  SyllableTable syllables;
  std::unique_ptr<WordVoice> voice;  // never null: silent unless given one
  GameServices game;
};

}  // namespace trombal
