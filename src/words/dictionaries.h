#pragma once
// The dictionaries a syllable list is made from, in the text of their
// files, and the one split of their words into a half the builder learns
// from and a half kept back to measure the result with.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace trombal::words {

struct DictionaryWord {
  std::string spelling;  // as the dictionary writes it, UTF-8
  std::string folded;    // capitals lowered, then in the letters a-z
};

// The plain words of a word list (one word a line, UTF-8, as in
// /usr/share/dict), in its order, capitals lowered (a German noun is a
// word); a word that fold_any_case refuses is left out.
std::vector<DictionaryWord> dictionary_words(std::string_view text);

// The entries of a hunspell dictionary (.dic) whose part of speech, its
// "po:" field, is one of parts: the lemmas, since hunspell lists each word
// once and makes its inflections from affix rules. Sorted by spelling, each
// once.
std::vector<DictionaryWord> hunspell_lemmas(std::string_view text, const std::set<std::string>& parts);

// Whether a folded word belongs to the held-out half. The split hashes the
// first four letters only, so that a word and most of its inflections
// (abaisser, abaissement, abaissions) fall on the same side.
bool is_held_out(std::string_view folded);

// The folded words of one side of the split, each once, sorted.
std::vector<std::string> words_of_half(const std::vector<DictionaryWord>& words, bool held_out);

}  // namespace trombal::words
