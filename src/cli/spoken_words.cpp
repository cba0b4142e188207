#include "cli/spoken_words.h"

#include <unistd.h>

#include <chrono>

#include "audio/sound_device.h"
#include "cli/failure.h"
#include "cli/locale_text.h"
#include "cli/word_output.h"

namespace trombal::cli {
namespace {

// Beyond a group's own length, how long its saying may take to end.
constexpr std::chrono::milliseconds saying_margin{2000};
// The silence after each word, so that a list is heard word by word.
constexpr std::chrono::milliseconds pause_after_word{300};
// Words made and said at once: some seconds of sound.
constexpr std::size_t words_queued = 8;

std::string as_utf8(std::string_view word, bool utf8) {
  return utf8 ? std::string(word) : cp437_for_output(word, true);
}

std::chrono::milliseconds length_of(const SpeechSound& sound) {
  const auto rate = static_cast<std::size_t>(sound.sample_rate > 0 ? sound.sample_rate : 1);
  return std::chrono::milliseconds(sound.samples.size() * 1000 / rate);
}

}  // namespace

std::unique_ptr<speech::Espeak> open_espeak(std::string_view voice, speech::EspeakUse use) {
  try {
    return std::make_unique<speech::Espeak>(voice, use);
  } catch (const speech::SpeechRefusal& refusal) {
    throw CommandFailure{1, refusal.message};
  }
}

std::unique_ptr<speech::Espeak> espeak_for_counting(std::string_view voice, std::string_view soname) {
  try {
    return std::make_unique<speech::Espeak>(voice, speech::EspeakUse::ipa, soname);
  } catch (const speech::SpeechRefusal&) {
    return nullptr;
  }
}

std::string word_ipa(speech::Espeak& espeak, std::string_view word, bool utf8) {
  return message_for_output(espeak.ipa(as_utf8(word, utf8)), utf8);
}

std::unique_ptr<SpeechPlayer> open_speech_player() { return make_speech_player(make_default_sound_device()); }

void say_words(speech::Espeak& espeak, SpeechPlayer& player,
               const std::function<std::optional<std::string>()>& next_word, bool utf8) {
  if (!player.has_device()) {
    // Standard error may be gone too: then nothing more is said.
    try {
      write_text(STDERR_FILENO,
                 message_for_output("trombal: aucun périphérique son : les mots ne sont pas dits\n", utf8));
    } catch (...) {
    }
    return;
  }
  for (std::optional<std::string> word = next_word(); word;) {
    // A few words at a time, each followed by its pause, made into one
    // sound and said as one: the device plays them as one stream, and only
    // a group's sound is ever held. The next group is made once this one
    // has been said.
    SpeechSound group;
    for (std::size_t queued = 0; word && queued < words_queued; ++queued, word = next_word()) {
      const SpeechSound sound = espeak.synthesise(as_utf8(*word, utf8));
      group.sample_rate = sound.sample_rate;
      group.samples.insert(group.samples.end(), sound.samples.begin(), sound.samples.end());
      group.samples.resize(group.samples.size() +
                               static_cast<std::size_t>(sound.sample_rate) * pause_after_word.count() / 1000,
                           0);
    }
    const std::chrono::milliseconds length = length_of(group);
    player.say(std::move(group));
    // A device that does not finish in time, or a stop signal, ends the
    // saying.
    if (!player.wait_until_quiet(length + saying_margin)) return;
  }
}

}  // namespace trombal::cli
