#pragma once
// The rules that cut the chosen language's written words into syllables,
// chosen in one place for every job that cuts them (--like's matching, the
// syllabes column of --measure and of batch tables): French's own rules
// for French, else the language's hyphenation patterns cut again at each
// vowel sound of its spoken rule. French given --patterns keeps those
// patterns' cuts as they are.

#include <memory>

#include "cli/options.h"
#include "words/hyphenator.h"
#include "words/syllabifier.h"

namespace trombal::cli {

struct LanguageSyllables {
  std::unique_ptr<words::Hyphenator> patterns;  // none for French's own rules
  std::unique_ptr<words::Syllabifier> syllabifier;  // may point into `patterns`
};

// Loads the patterns the chosen language's rules need, if any. Throws
// CommandFailure as load_patterns does.
LanguageSyllables language_syllables(const Options& options);

}  // namespace trombal::cli
