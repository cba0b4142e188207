// How far the French syllabifier agrees with an independent syllabified
// lexicon, and the hyphenation points with the same words for comparison.
//
//   syllable_agreement LEXICON.tsv [HYPHENATION.dic] [--show-tuning]
//
// LEXICON.tsv holds "word<TAB>syl-la-bles" lines (bench/data). The words are
// split as the dictionaries are (words::is_held_out): the tuning half is the
// one the rules were worked on, the held-out half measures them. A word the
// lexicon cuts with a syllable without a vowel letter (sou-dard-s) is not
// counted. --show-tuning lists the tuning half's disagreements.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "files/bounded_text.h"
#include "words/ascii_fold.h"
#include "words/french_syllables.h"
#include "words/dictionaries.h"
#include "words/hyphenator.h"

namespace {

using namespace trombal::words;

std::string joined(const std::vector<std::string_view>& pieces) {
  std::string out;
  for (std::string_view piece : pieces) {
    if (!out.empty()) out += '-';
    out += piece;
  }
  return out;
}

std::string joined(const std::vector<std::string>& pieces) {
  std::vector<std::string_view> views(pieces.begin(), pieces.end());
  return joined(views);
}

bool every_syllable_has_a_vowel(const std::string& cut) {
  std::size_t start = 0;
  while (start <= cut.size()) {
    std::size_t end = cut.find('-', start);
    if (end == std::string::npos) end = cut.size();
    const std::optional<std::string> folded = fold_lower_case(cut.substr(start, end - start));
    if (!folded || folded->find_first_of("aeiouy") == std::string::npos) return false;
    start = end + 1;
  }
  return true;
}

struct Tally {
  int words = 0;
  int syllabifier = 0;
  int hyphenation = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: syllable_agreement LEXICON.tsv [HYPHENATION.dic] [--show-tuning]\n";
    return 2;
  }
  std::optional<Hyphenator> hyphenator;
  bool show = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--show-tuning")
      show = true;
    else
      hyphenator.emplace(trombal::read_text_file(arg));
  }
  std::ifstream lexicon(argv[1]);
  if (!lexicon) {
    std::cerr << "syllable_agreement: cannot read " << argv[1] << "\n";
    return 1;
  }
  Tally halves[2];
  int skipped = 0;
  std::string line;
  while (std::getline(lexicon, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string word = line.substr(0, tab);
    const std::string reference = line.substr(tab + 1);
    const std::optional<std::string> folded = fold_lower_case(word);
    if (!folded || !every_syllable_has_a_vowel(reference)) {
      ++skipped;
      continue;
    }
    const bool held_out = is_held_out(*folded);
    Tally& tally = halves[held_out ? 1 : 0];
    ++tally.words;
    const std::string ours = joined(french_syllables(word));
    if (ours == reference)
      ++tally.syllabifier;
    else if (show && !held_out)
      std::cout << word << "\t" << reference << "\t" << ours << "\n";
    if (hyphenator && joined(hyphenator->cut(word)) == reference) ++tally.hyphenation;
  }
  const char* names[2] = {"tuning", "held-out"};
  for (int h = 0; h < 2; ++h) {
    const Tally& t = halves[h];
    std::printf("%-9s %5d words  syllabifier %6.2f %%", names[h], t.words, 100.0 * t.syllabifier / t.words);
    if (hyphenator) std::printf("  hyphenation %6.2f %%", 100.0 * t.hyphenation / t.words);
    std::printf("\n");
  }
  std::printf("not counted (a syllable without a vowel in the lexicon): %d\n", skipped);
  return 0;
}
