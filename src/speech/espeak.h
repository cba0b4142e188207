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

// Why speech cannot be had: one French line naming the missing package or
// the unknown voice, without the program's name.
struct SpeechRefusal {
  std::string message;
};

inline constexpr std::string_view espeak_soname = "libespeak-ng.so.1";

class Espeak {
 public:
  // Loads the library, reads its data and takes the voice `voice` (an
  // espeak-ng voice name such as "fr" or "en-us"). Throws SpeechRefusal
  // when the library (`soname`) or its data cannot be had, or the voice is
  // unknown.
  explicit Espeak(std::string_view voice, std::string_view soname = espeak_soname);
  ~Espeak();
  Espeak(const Espeak&) = delete;
  Espeak& operator=(const Espeak&) = delete;

  // The pronunciation of UTF-8 `text` in IPA, as one line: the clauses
  // espeak-ng cuts a long text into are joined by spaces.
  std::string ipa(std::string_view text);

  // The sound of UTF-8 `text` at espeak-ng's normal rate. Stops early, with
  // what was made so far, once `cancelled` becomes true.
  SpeechSound synthesise(std::string_view text, const std::atomic<bool>* cancelled = nullptr);

  struct Functions;

 private:
  std::unique_ptr<Functions> functions_;
  int sample_rate_ = 22050;
};

}  // namespace trombal::speech
