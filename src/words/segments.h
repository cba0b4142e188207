#pragma once
// A word cut into its written syllables and each syllable into onset,
// nucleus and coda, accents kept: the pieces that matched pseudowords swap.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/syllabifier.h"
#include "words/vowel_letters.h"

namespace trombal::words {

enum class SegmentKind { Onset, Nucleus, Coda };

// One of the three parts of a syllable, as written (UTF-8, lower case); its
// text may be empty (a syllable that starts with a vowel has no onset, one
// that ends with it no coda).
struct Segment {
  SegmentKind kind;
  std::string text;
  bool operator==(const Segment&) const = default;
};

// The vowel letters of every language, after folding to a-z: a, e, i, o, u
// and y. Everything else is a consonant letter.
bool is_vowel_letter(char letter);

// The letters of a written text: its UTF-8 characters, so that é counts one.
std::size_t letter_count(std::string_view utf8);

// The onset (the consonant letters before the first vowel letter), the
// nucleus (from the first vowel letter to the last, so that a syllable with
// two vowel groups, as hyphenation patterns may leave "came", keeps its inner
// consonants there) and the coda (the consonant letters after the last
// vowel letter). The vowel letters are a, e, i, o, u and y with or without
// their accents (à â é è ê ë î ï ô ù û ü ÿ), æ and œ; ç is a consonant. A
// syllable without a vowel letter is all onset.
std::vector<Segment> split_syllable(std::string_view syllable);
// The same with the vowel letters of a language's spelling.
std::vector<Segment> split_syllable(std::string_view syllable, const VowelLetters& vowels);

// A word in written syllables and segments: three segments a syllable, in
// order, and the word folded to a-z, as the word list's lookups see it.
struct SegmentedWord {
  std::vector<std::string> syllables;
  std::vector<Segment> segments;
  std::string folded;
};

// Cuts a lower-case UTF-8 word as it is spelt; nothing when the word does
// not fold to a-z (a hyphen, an apostrophe, a capital) or the syllables do
// not spell it again.
std::optional<SegmentedWord> segment_word(const Syllabifier& syllabifier, std::string_view spelling);

}  // namespace trombal::words
