#pragma once
// The services the word game runs on, made once for the whole run (see
// program/services.h) and handed to every screen of the game by reference.

#include <string>

#include "audio/tones.h"
#include "console/console.h"
#include "console/line/line_input.h"
#include "console/screen/text_screen.h"
#include "files/text_files.h"
#include "game/word_voice.h"
#include "runtime/clock.h"
#include "runtime/random.h"
#include "syllables/syllable_table.h"

namespace trombal {

struct GameServices {
  Console& console;
  TextScreen& screen;
  LineInput& input;
  FileSlots& files;
  RandomGenerator& random;
  Clock& clock;
  ToneQueue& tones;
  SyllableTable& syllables;  // reloaded by each visit to the word dialogue
  WordVoice& voice;          // says the words shown; silent unless asked to speak
  // A host path given on the command line (-f), read instead of sons.dat;
  // empty: sons.dat, as the game finds it.
  std::string syllable_file = {};
};

}  // namespace trombal
