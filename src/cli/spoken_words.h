#pragma once
// What the command line does with espeak-ng: a word's IPA beside it (--ipa)
// and the words said aloud one after another (--speak).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "audio/speech_player.h"
#include "speech/espeak.h"

namespace trombal::cli {

// espeak-ng with `voice` for `use`, or a CommandFailure (status 1) naming
// the missing package, the unknown voice or the broken data.
std::unique_ptr<speech::Espeak> open_espeak(std::string_view voice, speech::EspeakUse use);

// espeak-ng for IPA alone, to count the spoken syllables of a table (or of
// --spoken) when the run has not opened it already; nullptr, without a
// word, when the library or the voice cannot be had: the rule counts them
// then. `soname` is the library's, for tests to name one that is missing.
std::unique_ptr<speech::Espeak> espeak_for_counting(std::string_view voice,
                                                    std::string_view soname = speech::espeak_soname);

// What a run with these options asks of espeak-ng: sound when it speaks.
inline speech::EspeakUse espeak_use(bool speak) { return speak ? speech::EspeakUse::sound : speech::EspeakUse::ipa; }

// The pronunciation of `word`, a word as batch mode writes it (UTF-8 when
// `utf8`, else code page 437 bytes), in IPA, for the same output.
std::string word_ipa(speech::Espeak& espeak, std::string_view word, bool utf8);

// The player that batch mode's words are said on.
std::unique_ptr<SpeechPlayer> open_speech_player();

// Says each word that `next_word` gives (written as for word_ipa), until it
// gives none, one after another, each followed by a short pause; the words
// are made and said a few at a time. Without a
// sound device nothing is made and one note goes to standard error. Every
// wait is bounded by the length of what is being said.
void say_words(speech::Espeak& espeak, SpeechPlayer& player,
               const std::function<std::optional<std::string>()>& next_word, bool utf8);

}  // namespace trombal::cli
