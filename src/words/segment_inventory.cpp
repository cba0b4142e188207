#include "words/segment_inventory.h"

#include <algorithm>

#include "words/side_by_side.h"

namespace trombal::words {

namespace {

constexpr char kind_letters[] = {'o', 'n', 'c'};

// The words are cut in shares of about this many, one for each processor
// at most: fewer would leave processors idle, more would only lengthen the
// merge.
constexpr std::size_t words_per_share = 20000;

// What is found in one share of the words, under numbers of its own
// (0 and 1 the word's ends, as in the inventory).
struct Findings {
  std::vector<std::string> keys{"^", "$"};  // segment_key of each number
  std::unordered_map<std::string, SegmentId> ids;
  std::unordered_map<std::uint64_t, std::uint32_t> places;  // words by place key << 32 | number
  std::unordered_set<std::uint64_t> pairs;
  std::size_t words = 0;

  SegmentId number(const std::string& key) {
    const auto [at, added] = ids.try_emplace(key, static_cast<SegmentId>(keys.size()));
    if (added) keys.push_back(key);
    return at->second;
  }
};

void find_in(std::span<const std::string> words, const Syllabifier& syllabifier, Findings& findings) {
  for (const std::string& word : words) {
    const auto segmented = segment_word(syllabifier, word);
    if (!segmented || segmented->syllables.size() > SegmentInventory::most_syllables) continue;
    ++findings.words;
    const int syllables = static_cast<int>(segmented->syllables.size());
    SegmentId previous = SegmentInventory::word_start();
    for (int index = 0; index < syllables; ++index) {
      for (std::size_t part = 0; part < 3; ++part) {
        const Segment& segment = segmented->segments[3 * static_cast<std::size_t>(index) + part];
        const auto key = place_key({syllables, index, segment.kind, static_cast<int>(letter_count(segment.text))});
        if (!key) continue;
        const SegmentId id = findings.number(segment_key(segment.kind, segment.text));
        ++findings.places[(std::uint64_t{*key} << 32) | id];
        if (segment.text.empty()) continue;
        findings.pairs.insert((std::uint64_t{previous} << 32) | id);
        previous = id;
      }
    }
    findings.pairs.insert((std::uint64_t{previous} << 32) | SegmentInventory::word_end());
  }
}

}  // namespace

std::string segment_key(SegmentKind kind, std::string_view text) {
  return kind_letters[static_cast<int>(kind)] + std::string(text);
}

std::optional<std::uint32_t> place_key(SegmentPlace place) {
  if (place.syllables < 1 || place.syllables > SegmentInventory::most_syllables || place.index < 0 ||
      place.index >= place.syllables || place.length < 0 || place.length > SegmentInventory::longest_segment)
    return std::nullopt;
  return (static_cast<std::uint32_t>(place.syllables) << 20) | (static_cast<std::uint32_t>(place.index) << 12) |
         (static_cast<std::uint32_t>(place.kind) << 8) | static_cast<std::uint32_t>(place.length);
}

SegmentInventory::SegmentInventory(std::span<const std::string> words, const Syllabifier& syllabifier) {
  // Cutting is most of the time spent: the words are cut in shares side by
  // side, each share's findings under numbers of its own, merged below.
  const std::size_t shares = std::clamp<std::size_t>(words.size() / words_per_share, 1, worker_count());
  std::vector<Findings> findings(shares);
  const std::size_t share = (words.size() + shares - 1) / shares;
  run_side_by_side(shares, [&](std::size_t t) {
    const std::size_t begin = std::min(words.size(), t * share);
    const std::size_t end = std::min(words.size(), begin + share);
    find_in(words.subspan(begin, end - begin), syllabifier, findings[t]);
  });

  // The segments numbered in the order of their keys, so that the numbers,
  // and the draws made over them, do not depend on how the work was shared.
  std::vector<std::string> keys;
  for (const Findings& found : findings) keys.insert(keys.end(), found.keys.begin() + 2, found.keys.end());
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  texts_ = {"", ""};
  ids_.reserve(keys.size());
  for (const std::string& key : keys) {
    ids_.emplace(key, static_cast<SegmentId>(texts_.size()));
    texts_.push_back(key.substr(1));
  }
  std::unordered_map<std::uint64_t, std::uint32_t> places;
  for (const Findings& found : findings) {
    std::vector<SegmentId> global{word_start(), word_end()};
    for (std::size_t local = 2; local < found.keys.size(); ++local) global.push_back(ids_.at(found.keys[local]));
    constexpr std::uint64_t low = 0xFFFFFFFF;
    for (const auto& [place, count] : found.places) places[(place & ~low) | global[place & low]] += count;
    for (std::uint64_t pair : found.pairs) pairs_.insert((std::uint64_t{global[pair >> 32]} << 32) | global[pair & low]);
    words_ += found.words;
  }
  std::vector<std::pair<std::uint64_t, std::uint32_t>> sorted(places.begin(), places.end());
  std::sort(sorted.begin(), sorted.end());
  for (const auto& [place, count] : sorted) {
    Place& at = places_[static_cast<std::uint32_t>(place >> 32)];
    at.ids.push_back(static_cast<SegmentId>(place));
    at.counts.push_back(count);
  }
}

std::optional<SegmentId> SegmentInventory::find(SegmentKind kind, std::string_view text) const {
  const auto at = ids_.find(segment_key(kind, text));
  if (at == ids_.end()) return std::nullopt;
  return at->second;
}

PlaceSegments SegmentInventory::at(SegmentPlace place) const {
  const auto key = place_key(place);
  if (!key) return {};
  const auto found = places_.find(*key);
  if (found == places_.end()) return {};
  return {found->second.ids, found->second.counts};
}

}  // namespace trombal::words
