#pragma once
// A word cut into syllables (by its hyphenation points) and each syllable
// into onset, nucleus and coda: the pieces that matched pseudowords swap.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/hyphenator.h"

namespace trombal::words {

enum class SegmentKind { Onset, Nucleus, Coda };

// One of the three parts of a syllable; its text may be empty (a syllable
// that starts with a vowel has no onset, one that ends with it no coda).
struct Segment {
  SegmentKind kind;
  std::string text;
  bool operator==(const Segment&) const = default;
};

// The vowel letters of every language, after folding to a-z: a, e, i, o, u
// and y. Everything else is a consonant letter.
bool is_vowel_letter(char letter);

// The onset (the consonant letters before the first vowel letter), the
// nucleus (from the first vowel letter to the last, so that a syllable that
// the patterns leave with two vowel groups, as "came", keeps its inner
// consonants there) and the coda (the consonant letters after the last
// vowel letter). A syllable without a vowel letter is all onset.
std::vector<Segment> split_syllable(std::string_view syllable);

// A word in syllables and segments, folded to a-z: three segments a
// syllable, in order.
struct SegmentedWord {
  std::vector<std::string> syllables;
  std::vector<Segment> segments;
};

// Cuts a lower-case UTF-8 word as it is spelt (the patterns need its
// accents), then folds each piece; nothing when a piece does not fold.
std::optional<SegmentedWord> segment_word(const Hyphenator& hyphenator, std::string_view spelling);

}  // namespace trombal::words
