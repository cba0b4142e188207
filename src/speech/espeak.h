#pragma once
// espeak-ng, loaded only when the user asks for IPA or speech: the library
// is opened by its soname at run time and its few functions looked up once,
// so that the game and plain batch mode never load it (it brings some thirty
// shared libraries with it). espeak-ng keeps its state in globals: one
// Espeak in a process, made once and used from one thread at a time.

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "audio/speech_player.h"

namespace trombal::speech {

// Why speech cannot be had: one French line naming the missing package,
// the unknown voice or the broken data, without the program's name.
struct SpeechRefusal {
  std::string message;
};

inline constexpr std::string_view espeak_soname = "libespeak-ng.so.1";

// What the program asks of espeak-ng: IPA alone, or sound too. For IPA
// alone its output is never prepared, so its sound library is never
// started.
enum class EspeakUse { ipa, sound };

class Espeak {
 public:
  // Loads the library, reads its data and takes the voice `voice`, a name
  // that espeak-ng lists (speech/voice_choice.h: "fr", "en-gb", "fr+m3").
  // Throws SpeechRefusal when the library (`soname`) or its data cannot be
  // had, the voice is not listed or does not load, or its dictionary
  // reads nothing. Nothing of the library's own is written meanwhile.
  Espeak(std::string_view voice, EspeakUse use, std::string_view soname = espeak_soname);
  ~Espeak();
  Espeak(const Espeak&) = delete;
  Espeak& operator=(const Espeak&) = delete;

  // The pronunciation of UTF-8 `text` in IPA, as one line: the clauses
  // espeak-ng cuts a long text into are joined by spaces. Every word is
  // read in the voice's language (speech/voice_language_reading.h).
  std::string ipa(std::string_view text);

  // The sound of UTF-8 `text` at espeak-ng's normal rate. Stops early, with
  // what was made so far, once `cancelled` becomes true. Only for an
  // Espeak made for EspeakUse::sound.
  SpeechSound synthesise(std::string_view text, const std::atomic<bool>* cancelled = nullptr);

  struct Functions;

 private:
  // One reading, as the library gives it.
  std::string phonemes(std::string_view text);

  std::unique_ptr<Functions> functions_;
  EspeakUse use_;
  int sample_rate_ = 22050;
};

}  // namespace trombal::speech
