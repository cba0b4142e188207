#pragma once
// What a word list shows of its segments: the segments seen at each place of
// a word (onset, nucleus or coda of syllable i of n, of a given length in
// letters), and the pairs of segments seen next to each other, from the
// list's own words cut as segments.h cuts them, as written.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "words/segments.h"
#include "words/syllabifier.h"

namespace trombal::words {

// A segment's number in the inventory: kind and text together.
using SegmentId = std::uint32_t;

// Where a segment stands: syllable `index` (from 0) of a word of `syllables`,
// which also gives its number counted from the end; its kind and length.
struct SegmentPlace {
  int syllables;
  int index;
  SegmentKind kind;
  int length;
};

// The segments seen at one place, in increasing order of number, and how
// many words of the list have each there.
struct PlaceSegments {
  std::span<const SegmentId> ids;
  std::span<const std::uint32_t> counts;
};

class SegmentInventory {
 public:
  // The bounds of a place that the inventory records.
  static constexpr int most_syllables = 255;
  static constexpr int longest_segment = 255;

  // Cuts every word (lower-case UTF-8, as a dictionary spells it) with the
  // syllabifier, side by side (words/side_by_side.h); a word that does not
  // fold to a-z is left out.
  SegmentInventory(std::span<const std::string> words, const Syllabifier& syllabifier);

  // The segment's number, or nothing when no word of the list has it as
  // written.
  std::optional<SegmentId> find(SegmentKind kind, std::string_view text) const;
  std::string_view text(SegmentId id) const { return texts_[id]; }

  // The segments seen at a place; none out of the inventory's bounds.
  PlaceSegments at(SegmentPlace place) const;

  // Whether some word of the list has segment `second` right after `first`,
  // empty segments skipped; word_start() and word_end() stand for the
  // word's ends.
  bool pair_seen(SegmentId first, SegmentId second) const {
    return pairs_.contains((std::uint64_t{first} << 32) | second);
  }
  static constexpr SegmentId word_start() { return 0; }
  static constexpr SegmentId word_end() { return 1; }

  // How many words of the list were cut.
  std::size_t words() const { return words_; }

 private:
  std::vector<std::string> texts_;  // by id; 0 and 1 the word's ends
  std::unordered_map<std::string, SegmentId> ids_;  // by kind letter and text
  struct Place {
    std::vector<SegmentId> ids;
    std::vector<std::uint32_t> counts;
  };
  std::unordered_map<std::uint32_t, Place> places_;
  std::unordered_set<std::uint64_t> pairs_;
  std::size_t words_ = 0;
};

// The key under which the inventory files a place; a place out of the
// inventory's bounds has none.
std::optional<std::uint32_t> place_key(SegmentPlace place);

// A kind and text as one key of the inventory's table of ids.
std::string segment_key(SegmentKind kind, std::string_view text);

}  // namespace trombal::words
