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

// Whether the chosen language's words are cut with hyphenation patterns:
// all but French by its own rules.
bool cut_by_patterns(const Options& options);

// Loads the patterns the chosen language's rules need, if any. Throws
// CommandFailure as load_patterns does.
LanguageSyllables language_syllables(const Options& options);

}  // namespace trombal::cli
