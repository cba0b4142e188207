#include "words/matched_pseudowords.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <optional>
#include <unordered_set>

#include "words/ascii_fold.h"

namespace trombal::words {

namespace {

// The number of a reference's segment that the list never shows: it pairs
// with nothing.
constexpr SegmentId unseen = std::numeric_limits<SegmentId>::max();

// The most candidates gathered, and the draws allowed for each candidate
// wanted.
constexpr std::size_t most_candidates = 100000;
constexpr std::size_t draws_per_candidate = 50;
// A search that has drawn so many times in a row without a new candidate
// has found about all there are.
constexpr std::size_t fruitless_draws = 20000;

// The differences are weighed against the closeness that matched lists aim
// at: 0.3 bits per letter and 0.4 of OLD20.
constexpr double bits_scale = 0.3;
constexpr double old20_scale = 0.4;

struct Candidate {
  std::vector<SegmentId> chain;  // the non-empty segments, between the word's ends
  std::string word;
  WordMeasures measures;
  double distance = 0;
};

// The reference's non-empty segments: where each stands, and what may
// replace it.
struct Slot {
  std::size_t segment;                 // in the segmented reference
  SegmentId original;                  // unseen when the list lacks it
  PlaceSegments options;               // the segments seen at its place
};

// The syllables of a candidate: each syllable's non-empty segments, in
// order.
std::vector<std::string> built_syllables(const SegmentInventory& inventory, const std::vector<SegmentId>& chain,
                                         const std::vector<Slot>& slots, std::size_t syllables) {
  std::vector<std::string> built(syllables);
  for (std::size_t s = 0; s < slots.size(); ++s) built[slots[s].segment / 3] += inventory.text(chain[s + 1]);
  return built;
}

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

MatchResult match_pseudowords(std::string_view reference, const WordMeasurer& measurer, const SegmentInventory& inventory,
                              const Hyphenator& hyphenator, const MatchSettings& settings, const DrawBelow& below) {
  MatchResult result;
  const auto folded = fold_any_case(reference);
  if (!folded) {
    result.shortfall = "ce n'est pas un mot : des lettres seulement sont attendues";
    return result;
  }
  result.folded = *folded;
  if (folded->size() > longest_reference) {
    result.shortfall = "mot trop long : " + std::to_string(longest_reference) + " lettres au plus";
    return result;
  }
  const auto segmented = segment_word(hyphenator, lowered_spelling(reference));
  if (!segmented) {
    result.shortfall = "les motifs de césure le coupent au milieu d'une lettre";
    return result;
  }
  result.syllables = segmented->syllables;
  result.measures = measurer.measure(*folded);

  // The slots of the reference's non-empty segments.
  const int syllable_count = static_cast<int>(segmented->syllables.size());
  const std::vector<Segment>& segments = segmented->segments;
  std::vector<Slot> slots;
  std::vector<std::size_t> changeable;  // slots with another segment to take
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (segments[s].text.empty()) continue;
    const auto id = inventory.find(segments[s].kind, segments[s].text);
    const auto options = inventory.at(
        {syllable_count, static_cast<int>(s / 3), segments[s].kind, static_cast<int>(segments[s].text.size())});
    const bool other =
        options.ids.size() > (id && std::binary_search(options.ids.begin(), options.ids.end(), *id) ? 1u : 0u);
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
  const std::size_t pool_size =
      std::min(wanted * static_cast<std::size_t>(std::max(settings.candidates_per_pseudoword, 1)), most_candidates);
  const std::size_t most_draws = pool_size * draws_per_candidate;
  const auto deadline = std::chrono::steady_clock::now() + settings.time_limit;
  std::vector<Candidate> pool;
  std::unordered_set<std::string> seen;
  std::vector<std::size_t> order = changeable;
  std::vector<char> changed(slots.size() + 2);
  std::vector<SegmentId> chain(slots.size() + 2);
  // The segments that fit a slot between given neighbours, and the words
  // of the list that have them, summed in their order.
  struct Fitting {
    std::vector<SegmentId> ids;
    std::vector<std::uint64_t> reach;
  };
  std::map<std::tuple<std::size_t, SegmentId, SegmentId>, Fitting> fitting;
  bool out_of_time = false;
  std::size_t last_found = 0;
  for (std::size_t draw = 0; draw < most_draws && pool.size() < pool_size && draw - last_found < fruitless_draws;
       ++draw) {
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
      // A segment is drawn as often as the list's words have it there. The
      // fitting ones depend only on the slot and its neighbours, which
      // repeat from draw to draw: they are worked out once for each.
      const SegmentId next = changed[p + 1] ? unseen : chain[p + 1];
      auto [at, added] = fitting.try_emplace(std::tuple{p, chain[p - 1], next});
      Fitting& fit = at->second;
      if (added) {
        std::uint64_t words = 0;
        for (std::size_t o = 0; o < slot.options.ids.size(); ++o) {
          const SegmentId option = slot.options.ids[o];
          if (option != slot.original && inventory.pair_seen(chain[p - 1], option) &&
              (next == unseen || inventory.pair_seen(option, next))) {
            fit.ids.push_back(option);
            words += slot.options.counts[o];
            fit.reach.push_back(words);
          }
        }
        if (words > std::numeric_limits<std::uint32_t>::max()) fit.ids.clear();
      }
      if (fit.ids.empty()) {
        fits = false;
      } else {
        const std::uint32_t word = below(static_cast<std::uint32_t>(fit.reach.back()));
        chain[p] = fit.ids[static_cast<std::size_t>(std::upper_bound(fit.reach.begin(), fit.reach.end(), word) -
                                                    fit.reach.begin())];
      }
    }
    for (std::size_t p = 0; p + 1 < chain.size() && fits; ++p)
      if (!inventory.pair_seen(chain[p], chain[p + 1])) fits = false;
    if (!fits) continue;

    std::string word;
    for (std::size_t p = 1; p + 1 < chain.size(); ++p) word += inventory.text(chain[p]);
    if (word == *folded || measurer.list().contains(word) || !seen.insert(word).second) continue;
    // The patterns must cut the pseudoword where it was built, so that its
    // syllables are the reference's by the same measure.
    if (hyphenator.cut(word) != built_syllables(inventory, chain, slots, segmented->syllables.size())) continue;
    Candidate candidate{chain, std::move(word), {}, 0};
    candidate.measures.bits_per_letter = measurer.model().bits_per_letter(candidate.word);
    pool.push_back(std::move(candidate));
    last_found = draw;
  }

  // The closest by bits per letter measured in full, then ranked by the sum
  // of both differences, each over its scale; the order of the draws breaks
  // ties.
  auto bits_gap = [&](const Candidate& c) {
    return std::abs(c.measures.bits_per_letter - result.measures.bits_per_letter);
  };
  std::stable_sort(pool.begin(), pool.end(),
                   [&](const Candidate& a, const Candidate& b) { return bits_gap(a) < bits_gap(b); });
  pool.resize(std::min(pool.size(), wanted * static_cast<std::size_t>(std::max(settings.measured_per_pseudoword, 1))));
  // Taken in order of the bits' difference, a candidate whose difference
  // alone already reaches the distance of the N-th best measured cannot
  // enter the N first (a tie stays behind those before it), nor can any
  // after it: their neighbours are not searched.
  std::vector<double> best;  // the N smallest distances so far, increasing
  std::size_t measured = 0;
  for (; measured < pool.size(); ++measured) {
    Candidate& candidate = pool[measured];
    if (best.size() == wanted && bits_gap(candidate) / bits_scale >= best.back()) break;
    candidate.measures.old20 = measurer.search().old20(candidate.word);
    candidate.distance =
        bits_gap(candidate) / bits_scale + std::abs(candidate.measures.old20 - result.measures.old20) / old20_scale;
    best.insert(std::upper_bound(best.begin(), best.end(), candidate.distance), candidate.distance);
    if (best.size() > wanted) best.pop_back();
  }
  pool.resize(measured);
  std::stable_sort(pool.begin(), pool.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  pool.resize(std::min(pool.size(), wanted));
  for (Candidate& candidate : pool) candidate.measures.neighbours = measurer.search().count_at_distance_one(candidate.word);

  for (const Candidate& candidate : pool) {
    MatchedPseudoword pseudoword;
    pseudoword.syllables = built_syllables(inventory, candidate.chain, slots, segmented->syllables.size());
    for (std::size_t s = 0; s < slots.size(); ++s)
      if (candidate.chain[s + 1] != slots[s].original) ++pseudoword.changed_segments;
    pseudoword.measures = candidate.measures;
    result.pseudowords.push_back(std::move(pseudoword));
  }
  if (result.pseudowords.size() < wanted)
    result.shortfall = std::to_string(result.pseudowords.size()) +
                       (result.pseudowords.size() > 1 ? " pseudomots sur " : " pseudomot sur ") + std::to_string(wanted) +
                       (out_of_time ? " : la recherche a duré sa seconde"
                                    : " : la recherche bornée n'en a pas trouvé davantage");
  return result;
}

}  // namespace trombal::words
