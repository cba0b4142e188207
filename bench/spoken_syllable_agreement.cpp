// How often the spoken syllables counted by rule equal the vowels of
// espeak-ng's IPA, on the real words of a word list or on pseudowords.
//
//   spoken_syllable_agreement WORDLIST [--language CODE] [--every N | --limit N]
//                             [--pseudowords] [--written] [--show-tuning | --show-held-out]
//
// WORDLIST is one word a line (/usr/share/dict/french); only its plain
// words are taken (words::dictionary_words). They are split as the
// dictionaries are (words::is_held_out): the rules were worked on the tuning
// half, the held-out half measures them. --language picks the rule and
// espeak-ng's voice of a language of the languages' table (fr by default).
// --every N takes one word in N of each half; --limit N about N words of
// each half, evenly spread. --pseudowords measures every line as one set
// (batch words, which belong to no half). --show-tuning lists the tuning
// half's disagreements (--show-held-out the other's, to read, not to tune).
// --written compares the written syllables instead (the language's patterns
// cut again by its rule, as --like and the syllabes column cut them), and
// counts the words (with a vowel letter) cut with a syllable that holds none.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "files/bounded_text.h"
#include "languages/language_table.h"
#include "speech/espeak.h"
#include "words/ascii_fold.h"
#include "words/dictionaries.h"
#include "words/french_letters.h"
#include "words/hyphenator.h"
#include "words/syllabifier.h"
#include "words/spoken_rule.h"
#include "words/spoken_syllables.h"

int main(int argc, char** argv) {
  using namespace trombal;
  if (argc < 2) {
    std::cerr << "usage: spoken_syllable_agreement WORDLIST [--language CODE] [--every N | --limit N] "
                 "[--pseudowords] [--written] [--show-tuning | --show-held-out]\n";
    return 2;
  }
  long every = 1;
  long limit = 0;
  int show = -1;
  bool pseudowords = false;
  bool written = false;
  std::string code = "fr";
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--every" && i + 1 < argc)
      every = std::max(1L, std::strtol(argv[++i], nullptr, 10));
    else if (arg == "--limit" && i + 1 < argc)
      limit = std::max(1L, std::strtol(argv[++i], nullptr, 10));
    else if (arg == "--language" && i + 1 < argc)
      code = argv[++i];
    else if (arg == "--pseudowords")
      pseudowords = true;
    else if (arg == "--written")
      written = true;
    else if (arg == "--show-tuning")
      show = 0;
    else if (arg == "--show-held-out")
      show = 1;
  }
  const std::optional<languages::Language> language = languages::language_of(code);
  if (!language) {
    std::cerr << "spoken_syllable_agreement: unknown language " << code << "\n";
    return 2;
  }
  const words::SpokenRule rule = words::SpokenRule::of_language(code, words::VowelLetters::parse(language->vowels));
  std::vector<words::DictionaryWord> list;
  std::optional<words::Hyphenator> patterns;
  try {
    list = words::dictionary_words(
        language->word_list == argv[1] ? trombal::read_text_file_in(argv[1], std::string(language->word_list_charset))
                                       : trombal::read_text_file(argv[1]));
    if (written) patterns.emplace(trombal::read_text_file(std::string(language->patterns)));
  } catch (const std::exception& e) {
    std::cerr << "spoken_syllable_agreement: " << e.what() << "\n";
    return 1;
  }
  std::unique_ptr<speech::Espeak> espeak;
  try {
    espeak = std::make_unique<speech::Espeak>(language->voice, speech::EspeakUse::ipa);
  } catch (const speech::SpeechRefusal& refusal) {
    // Without espeak-ng there is nothing to compare with: said, not failed.
    std::cout << "spoken_syllable_agreement: skipped: " << refusal.message << "\n";
    return 0;
  }
  const auto half_of = [&](const words::DictionaryWord& word) {
    return pseudowords ? 1 : words::is_held_out(word.folded) ? 1 : 0;
  };
  long sizes[2] = {0, 0};
  for (const words::DictionaryWord& word : list) ++sizes[half_of(word)];
  long steps[2] = {every, every};
  if (limit > 0)
    for (int h = 0; h < 2; ++h) steps[h] = std::max(1L, sizes[h] / limit);
  long seen[2] = {0, 0};
  long words_counted[2] = {0, 0};
  long agreeing[2] = {0, 0};
  long vowelless[2] = {0, 0};  // words cut with a syllable without a vowel letter
  const std::optional<words::Syllabifier> syllabifier =
      written ? std::optional(words::Syllabifier::by_patterns(*patterns, rule)) : std::nullopt;
  const auto without_vowel = [&](const std::string& syllable) {
    const std::vector<bool> vowel = rule.vowels().vowels_of(words::french_letters(syllable));
    return std::find(vowel.begin(), vowel.end(), true) == vowel.end();
  };
  for (const words::DictionaryWord& word : list) {
    const int half = half_of(word);
    if (seen[half]++ % steps[half] != 0 || (limit > 0 && words_counted[half] >= limit)) continue;
    const std::string ipa = espeak->ipa(word.spelling);
    const int by_ipa = words::ipa_syllable_count(ipa, code);
    int by_rule = 0;
    std::string cut;  // the written syllables, shown with a disagreement
    if (syllabifier) {
      // Cut as the syllabes column cuts it, lowered; a word without a vowel
      // letter at all (DDR, Mbps) has nothing to join.
      const std::string lowered = words::lowered_spelling(word.spelling);
      const std::vector<std::string> syllables = syllabifier->cut(lowered);
      by_rule = static_cast<int>(syllables.size());
      if (!without_vowel(lowered) && std::any_of(syllables.begin(), syllables.end(), without_vowel)) ++vowelless[half];
      for (const std::string& syllable : syllables) cut += (cut.empty() ? "" : "-") + syllable;
    } else {
      by_rule = rule.count(word.spelling);
    }
    ++words_counted[half];
    if (by_ipa == by_rule)
      ++agreeing[half];
    else if (half == show)
      std::cout << word.spelling << "\t" << ipa << "\t" << by_ipa << "\t" << by_rule
                << (cut.empty() ? "" : "\t") << cut << "\n";
  }
  const char* names[2] = {"tuning", pseudowords ? "pseudo" : "held-out"};
  for (int h = pseudowords ? 1 : 0; h < 2; ++h) {
    const double share = 100.0 * agreeing[h] / std::max(1L, words_counted[h]);
    if (written)
      std::printf("%-6s %-9s %7ld words  written = espeak-ng's IPA %6.2f %%  a syllable without a vowel %5.2f %%\n",
                  code.c_str(), names[h], words_counted[h], share,
                  100.0 * vowelless[h] / std::max(1L, words_counted[h]));
    else
      std::printf("%-6s %-9s %7ld words  rule = espeak-ng's IPA %6.2f %%\n", code.c_str(), names[h],
                  words_counted[h], share);
  }
  return 0;
}
