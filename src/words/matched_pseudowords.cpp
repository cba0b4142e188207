#include "words/matched_pseudowords.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

#include "words/ascii_fold.h"

namespace trombal::words {

namespace {

// The number of a reference's segment that the list never shows: it pairs
// with nothing.
constexpr SegmentId unseen = std::numeric_limits<SegmentId>::max();

// The candidates gathered for each pseudoword asked, before the ranking, and
// the draws allowed for each candidate wanted; the closest by bits per
// letter, so many for each pseudoword asked, have their neighbours measured.
constexpr std::size_t candidates_per_pseudoword = 20;
constexpr std::size_t most_candidates = 20000;
constexpr std::size_t draws_per_candidate = 50;
constexpr std::size_t measured_per_pseudoword = 3;

struct Candidate {
  std::vector<SegmentId> chain;  // the non-empty segments, between the word's ends
  std::string word;
  WordMeasures measures;
  double distance = 0;
};

std::string lowered(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// The reference's syllables, folded; nothing when a piece does not fold.
std::optional<std::vector<std::string>> reference_syllables(const Hyphenator& hyphenator, std::string_view lower) {
  std::vector<std::string> pieces = hyphenator.cut(lower);
  for (std::string& piece : pieces) {
    auto folded = fold_to_ascii(piece);
    if (!folded) return std::nullopt;
    piece = std::move(*folded);
  }
  return pieces;
}

// The reference's non-empty segments: where each stands, and what may
// replace it.
struct Slot {
  std::size_t segment;                 // in the segmented reference
  SegmentId original;                  // unseen when the list lacks it
  std::span<const SegmentId> options;  // the segments seen at its place
};

}  // namespace

std::string MatchedPseudoword::word() const {
  std::string joined;
  for (const std::string& syllable : syllables) joined += syllable;
  return joined;
}

int segments_to_change(int segments, double keep) {
  const int kept = static_cast<int>(std::lround(segments * keep));
  return std::clamp(segments - kept, 1, segments);
}

MatchResult match_pseudowords(std::string_view reference, const Lexicon& lexicon, const SegmentInventory& inventory,
                              const Hyphenator& hyphenator, const MatchSettings& settings, const DrawBelow& below) {
  MatchResult result;
  const std::string lower = lowered(reference);
  const auto folded = fold_to_ascii(lower);
  if (!folded) {
    result.shortfall = "ce n'est pas un mot : des lettres seulement sont attendues";
    return result;
  }
  result.folded = *folded;
  if (folded->size() > longest_reference) {
    result.shortfall = "mot trop long : " + std::to_string(longest_reference) + " lettres au plus";
    return result;
  }
  const auto syllables = reference_syllables(hyphenator, lower);
  if (!syllables) {
    result.shortfall = "les motifs de césure le coupent au milieu d'une lettre";
    return result;
  }
  result.syllables = *syllables;
  result.measures = lexicon.measure(*folded);

  // The reference as segments, and the slots of its non-empty ones.
  const int syllable_count = static_cast<int>(syllables->size());
  std::vector<Segment> segments;
  std::vector<int> syllable_of;
  for (int index = 0; index < syllable_count; ++index)
    for (Segment& segment : split_syllable((*syllables)[static_cast<std::size_t>(index)])) {
      segments.push_back(std::move(segment));
      syllable_of.push_back(index);
    }
  std::vector<Slot> slots;
  std::vector<std::size_t> changeable;  // slots with another segment to take
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (segments[s].text.empty()) continue;
    const auto id = inventory.find(segments[s].kind, segments[s].text);
    const auto options = inventory.at(
        {syllable_count, syllable_of[s], segments[s].kind, static_cast<int>(segments[s].text.size())});
    const bool other = options.size() > (id && std::binary_search(options.begin(), options.end(), *id) ? 1u : 0u);
    if (other) changeable.push_back(slots.size());
    slots.push_back({s, id ? *id : unseen, options});
  }
  if (slots.size() < 2) {
    result.shortfall = "trop court : il faut au moins deux segments (attaque, noyau ou coda)";
    return result;
  }
  const int changes = segments_to_change(static_cast<int>(slots.size()), settings.keep);
  if (changeable.size() < static_cast<std::size_t>(changes)) {
    result.shortfall = "la liste de mots n'a pas assez de segments de remplacement à ces places";
    return result;
  }

  // Candidates drawn: the slots to change, then each changed slot's segment,
  // left to right, among those that the list shows after the segment before
  // it (and before the next one, when that one is kept).
  const auto wanted = static_cast<std::size_t>(std::max(settings.count, 0));
  const std::size_t pool_size = std::min(wanted * candidates_per_pseudoword, most_candidates);
  const std::size_t most_draws = pool_size * draws_per_candidate;
  const auto deadline = std::chrono::steady_clock::now() + settings.time_limit;
  std::vector<Candidate> pool;
  std::unordered_set<std::string> seen;
  std::vector<std::size_t> order = changeable;
  std::vector<char> changed(slots.size() + 2);
  std::vector<SegmentId> chain(slots.size() + 2);
  std::vector<SegmentId> fitting;
  bool out_of_time = false;
  for (std::size_t draw = 0; draw < most_draws && pool.size() < pool_size; ++draw) {
    if (draw % 64 == 63 && std::chrono::steady_clock::now() > deadline) {
      out_of_time = true;
      break;
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(changes); ++k)
      std::swap(order[k], order[k + below(static_cast<std::uint32_t>(order.size() - k))]);
    std::fill(changed.begin(), changed.end(), 0);
    for (std::size_t k = 0; k < static_cast<std::size_t>(changes); ++k) changed[order[k] + 1] = 1;
    chain.front() = SegmentInventory::word_start();
    chain.back() = SegmentInventory::word_end();
    for (std::size_t s = 0; s < slots.size(); ++s) chain[s + 1] = slots[s].original;

    bool fits = true;
    for (std::size_t p = 1; p + 1 < chain.size() && fits; ++p) {
      if (!changed[p]) continue;
      const Slot& slot = slots[p - 1];
      fitting.clear();
      for (SegmentId option : slot.options)
        if (option != slot.original && inventory.pair_seen(chain[p - 1], option) &&
            (changed[p + 1] || inventory.pair_seen(option, chain[p + 1])))
          fitting.push_back(option);
      if (fitting.empty()) fits = false;
      else chain[p] = fitting[below(static_cast<std::uint32_t>(fitting.size()))];
    }
    for (std::size_t p = 0; p + 1 < chain.size() && fits; ++p)
      if (!inventory.pair_seen(chain[p], chain[p + 1])) fits = false;
    if (!fits) continue;

    std::string word;
    for (std::size_t p = 1; p + 1 < chain.size(); ++p) word += inventory.text(chain[p]);
    if (word == *folded || lexicon.list().contains(word) || !seen.insert(word).second) continue;
    Candidate candidate{chain, std::move(word), {}, 0};
    candidate.measures.bits_per_letter = lexicon.model().bits_per_letter(candidate.word);
    pool.push_back(std::move(candidate));
  }

  // The closest by bits per letter measured in full, then ranked by the sum
  // of both differences; the order of the draws breaks ties.
  auto bits_gap = [&](const Candidate& c) {
    return std::abs(c.measures.bits_per_letter - result.measures.bits_per_letter);
  };
  std::stable_sort(pool.begin(), pool.end(),
                   [&](const Candidate& a, const Candidate& b) { return bits_gap(a) < bits_gap(b); });
  pool.resize(std::min(pool.size(), std::max(wanted * measured_per_pseudoword, wanted)));
  for (Candidate& candidate : pool) {
    candidate.measures = lexicon.measure(candidate.word);
    candidate.distance = bits_gap(candidate) + std::abs(candidate.measures.old20 - result.measures.old20);
  }
  std::stable_sort(pool.begin(), pool.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  pool.resize(std::min(pool.size(), wanted));

  for (const Candidate& candidate : pool) {
    MatchedPseudoword pseudoword;
    pseudoword.syllables.assign(static_cast<std::size_t>(syllable_count), "");
    for (std::size_t s = 0; s < slots.size(); ++s) {
      pseudoword.syllables[static_cast<std::size_t>(syllable_of[slots[s].segment])] += inventory.text(candidate.chain[s + 1]);
      if (candidate.chain[s + 1] != slots[s].original) ++pseudoword.changed_segments;
    }
    pseudoword.measures = candidate.measures;
    result.pseudowords.push_back(std::move(pseudoword));
  }
  if (result.pseudowords.size() < wanted)
    result.shortfall = std::to_string(result.pseudowords.size()) + " pseudomots sur " + std::to_string(wanted) +
                       (out_of_time ? " : la recherche a duré sa seconde"
                                    : " : la recherche bornée n'en a pas trouvé davantage");
  return result;
}

}  // namespace trombal::words
