#include "cli/kept_word_uses.h"

#include "cli/spoken_words.h"

namespace trombal::cli {

KeptWordUses kept_word_uses(const Options& options, speech::Espeak* espeak, bool utf8,
                            std::vector<std::string>& to_say) {
  KeptWordUses uses;
  if (options.ipa) uses.ipa = [espeak, utf8](std::string_view word) { return word_ipa(*espeak, word, utf8); };
  if (options.speak) uses.kept = [&to_say](std::string_view word) { to_say.emplace_back(word); };
  return uses;
}

}  // namespace trombal::cli
