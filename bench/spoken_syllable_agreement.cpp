// How often the spoken syllables counted by rule equal the vowels of
// espeak-ng's IPA, on the real words of a word list.
//
//   spoken_syllable_agreement WORDLIST [--every N] [--show-tuning]
//
// WORDLIST is one word a line (/usr/share/dict/french); only its plain
// common words are taken (words::dictionary_words). They are split as the
// dictionaries are (words::is_held_out): the rules were worked on the tuning
// half, the held-out half measures them. --every N takes one word in N of
// each half; --show-tuning lists the tuning half's disagreements.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "files/bounded_text.h"
#include "speech/espeak.h"
#include "words/dictionaries.h"
#include "words/spoken_syllables.h"

int main(int argc, char** argv) {
  using namespace trombal;
  if (argc < 2) {
    std::cerr << "usage: spoken_syllable_agreement WORDLIST [--every N] [--show-tuning]\n";
    return 2;
  }
  long every = 1;
  bool show = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--every" && i + 1 < argc)
      every = std::max(1L, std::strtol(argv[++i], nullptr, 10));
    else if (arg == "--show-tuning")
      show = true;
  }
  std::vector<words::DictionaryWord> list;
  try {
    list = words::dictionary_words(trombal::read_text_file(argv[1]));
  } catch (const std::exception& e) {
    std::cerr << "spoken_syllable_agreement: " << e.what() << "\n";
    return 1;
  }
  std::unique_ptr<speech::Espeak> espeak;
  try {
    espeak = std::make_unique<speech::Espeak>("fr", speech::EspeakUse::ipa);
  } catch (const speech::SpeechRefusal& refusal) {
    // Without espeak-ng there is nothing to compare with: said, not failed.
    std::cout << "spoken_syllable_agreement: skipped: " << refusal.message << "\n";
    return 0;
  }
  long seen[2] = {0, 0};
  long words_counted[2] = {0, 0};
  long agreeing[2] = {0, 0};
  for (const words::DictionaryWord& word : list) {
    const int half = words::is_held_out(word.folded) ? 1 : 0;
    if (seen[half]++ % every != 0) continue;
    const std::string ipa = espeak->ipa(word.spelling);
    const int by_ipa = words::ipa_syllable_count(ipa);
    const int by_rule = words::spoken_syllable_count(word.spelling);
    ++words_counted[half];
    if (by_ipa == by_rule)
      ++agreeing[half];
    else if (show && half == 0)
      std::cout << word.spelling << "\t" << ipa << "\t" << by_ipa << "\t" << by_rule << "\n";
  }
  const char* names[2] = {"tuning", "held-out"};
  for (int h = 0; h < 2; ++h)
    std::printf("%-9s %7ld words  rule = espeak-ng's IPA %6.2f %%\n", names[h], words_counted[h],
                100.0 * agreeing[h] / std::max(1L, words_counted[h]));
  return 0;
}
