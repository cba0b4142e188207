#pragma once
// How many syllables a reader says of a written word of one language, by
// rule, for when espeak-ng is not installed: French by its own rule
// (spoken_syllables.h), every other language by its vowel groups, counted
// with its vowel letters (the languages' table) and how its spelling writes
// one vowel sound with several letters (the small table of
// spoken_spellings.cpp).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "words/vowel_letters.h"

namespace trombal::words {

// How one language's spelling writes its vowel sounds, as far as counting
// them needs.
struct SpokenSpelling {
  // The groups of vowel letters said as one sound (ie, äu, oe, ão), blanks
  // between them.
  std::string_view one_sound;
  // Whether an unaccented i, u, y or ü beside another vowel is a glide said
  // in one syllable with it: on either side (Spanish tie-rra, bue-no,
  // rey), after it only (Portuguese pai, mau, but di-a), or never.
  // An accented one is said apart (poe-sí-a).
  enum class Glides { never, either_side, after_vowel };
  Glides weak_vowels = Glides::never;
  // The consonants after which an i before one of the vowels of
  // i_glides_before is no syllable of its own (English na-tion, spe-cial;
  // Italian ciao, gio-co).
  std::string_view i_glides_after;
  std::string_view i_glides_before;
  // Whether every group of vowel letters is one syllable: the rule of a
  // language without a row.
  bool group_is_one_syllable = false;
  // Whether the language's hyphenation patterns cut its vowel groups better
  // than one_sound does (English cre-ate, qui-et, where ea and ie are
  // mostly one sound): the written syllables then keep those cuts.
  bool patterns_cut_groups = false;
};

// The row of `code` ("de"; "pt-br" finds "pt" when it has no row of its
// own); nothing in it for a language without one, whose vowel groups are
// then one syllable each.
SpokenSpelling spoken_spelling_of(std::string_view code);

// One vowel sound of a written word: the letters [begin, end) said as one
// syllable's vowel, with the weak vowels that glide into it.
struct SaidVowel {
  std::size_t begin;
  std::size_t end;
};

class SpokenRule {
 public:
  // French's own rule: words::spoken_syllable_count.
  SpokenRule() = default;
  // The rule of the language `code`, whose vowel letters are `vowels`;
  // French's own for "fr".
  static SpokenRule of_language(std::string_view code, VowelLetters vowels);

  // The syllables said of `word` (UTF-8, as written, capitals or not): at
  // least 1 for a word with a vowel, 0 for one without; each part between
  // hyphens or apostrophes counted apart.
  int count(std::string_view word) const;

  // The vowel sounds of `part`, letters of one word (without hyphens), in
  // order: what count() counts, where a written syllable is cut. For French
  // (which this rule does not cut), each vowel group is one.
  std::vector<SaidVowel> said_vowels(const std::vector<FrenchLetter>& part) const;

  // Whether a written cut inside one of said_vowels' sounds is to be
  // undone: where the rule knows the language's one-sound spellings and
  // glides better than its patterns do.
  bool knows_vowel_sounds() const {
    return !french_ && !spelling_.group_is_one_syllable && !spelling_.patterns_cut_groups;
  }

  // The letters that are vowels in the language's spelling.
  const VowelLetters& vowels() const { return vowels_; }

  // The language's code ("fr" for French's own rule).
  std::string_view language() const { return language_; }

 private:
  int count_part(const std::vector<FrenchLetter>& part) const;

  bool french_ = true;
  std::string language_ = "fr";
  VowelLetters vowels_;
  SpokenSpelling spelling_;
  std::vector<std::string> one_sound_;  // longest first
};

}  // namespace trombal::words
