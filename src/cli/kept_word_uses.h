#pragma once
// What --ipa and --speak do with each word a job keeps, beside writing it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "speech/espeak.h"

namespace trombal::cli {

// Either may be empty. Each is given the word as written, without
// separator.
struct KeptWordUses {
  // The word's pronunciation, written after a tab in plain output and in
  // the column api of a table.
  std::function<std::string(std::string_view word)> ipa;
  // Told each word kept, in order.
  std::function<void(std::string_view word)> kept;
};

// The uses `options` ask for: with --ipa, each word's IPA from `espeak`
// (written for output as `utf8` says); with --speak, each word put at the
// end of `to_say`, to be said once every one is written.
KeptWordUses kept_word_uses(const Options& options, speech::Espeak* espeak, bool utf8,
                            std::vector<std::string>& to_say);

}  // namespace trombal::cli
