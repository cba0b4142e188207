#include "game/word_voice.h"

namespace trombal {

void say_shown_word(WordVoice& voice, Console& console, std::string_view word) {
  if (!voice.speaks()) return;
  console.present();
  voice.say(word);
}

}  // namespace trombal
