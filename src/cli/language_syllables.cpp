#include "cli/language_syllables.h"

#include "cli/language_lists.h"

namespace trombal::cli {

bool cut_by_patterns(const Options& options) {
  return !options.patterns.empty() || chosen_language(options).code != "fr";
}

LanguageSyllables language_syllables(const Options& options) {
  const languages::Language language = chosen_language(options);
  LanguageSyllables syllables;
  if (!cut_by_patterns(options)) {
    syllables.syllabifier = std::make_unique<words::Syllabifier>(words::Syllabifier::french());
    return syllables;
  }
  syllables.patterns = load_patterns(options);
  // The other languages' patterns leave long syllables that their own
  // spoken rule cuts at each vowel sound.
  syllables.syllabifier = std::make_unique<words::Syllabifier>(
      language.code == "fr" ? words::Syllabifier::by_patterns(*syllables.patterns)
                            : words::Syllabifier::by_patterns(*syllables.patterns, spoken_rule(options)));
  return syllables;
}

}  // namespace trombal::cli
