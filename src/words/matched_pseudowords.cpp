#include "words/matched_pseudowords.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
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
  std::string word;              // as written
  std::string folded;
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

// The reference as the search sees it.
struct Reference {
  std::string folded;
  SegmentedWord segmented;
  std::vector<Slot> slots;
  std::vector<std::size_t> changeable;  // slots with another segment to take
};

// The syllables of a candidate: each syllable's non-empty segments, in
// order.
std::vector<std::string> built_syllables(const SegmentInventory& inventory, const std::vector<SegmentId>& chain,
                                         const Reference& reference) {
  std::vector<std::string> built(reference.segmented.syllables.size());
  for (std::size_t s = 0; s < reference.slots.size(); ++s)
    built[reference.slots[s].segment / 3] += inventory.text(chain[s + 1]);
  return built;
}

// The reference folded and cut into its written segments; the reason, in
// French, when it cannot be.
std::optional<std::string> read_reference(std::string_view spelling, const Syllabifier& syllabifier,
                                          Reference& reference) {
  const auto folded = fold_any_case(spelling);
  if (!folded) return "ce n'est pas un mot : des lettres seulement sont attendues";
  reference.folded = *folded;
  if (folded->size() > longest_reference)
    return "mot trop long : " + std::to_string(longest_reference) + " lettres au plus";
  auto segmented = segment_word(syllabifier, lowered_spelling(spelling));
  if (!segmented) return "ses syllabes ne l'écrivent pas à nouveau (les motifs de césure le coupent au milieu d'une lettre)";
  reference.segmented = std::move(*segmented);
  return std::nullopt;
}

// The slots of the reference's non-empty segments, each with the segments
// that the list shows at its place.
void find_slots(const SegmentInventory& inventory, Reference& reference) {
  const int syllable_count = static_cast<int>(reference.segmented.syllables.size());
  const std::vector<Segment>& segments = reference.segmented.segments;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (segments[s].text.empty()) continue;
    const auto id = inventory.find(segments[s].kind, segments[s].text);
    const auto options = inventory.at(
        {syllable_count, static_cast<int>(s / 3), segments[s].kind, static_cast<int>(letter_count(segments[s].text))});
    const bool other =
        options.ids.size() > (id && std::binary_search(options.ids.begin(), options.ids.end(), *id) ? 1u : 0u);
    if (other) reference.changeable.push_back(reference.slots.size());
    reference.slots.push_back({s, id ? *id : unseen, options});
  }
}

// Candidates drawn one by one: the slots to change, then each changed
// slot's segment, left to right, among those that the list shows after the
// segment before it (and before the next one, when that one is kept).
class CandidateDraws {
 public:
  CandidateDraws(const Reference& reference, std::size_t changes, std::optional<int> spoken_syllables,
                 const MatchLanguage& language, const DrawBelow& below)
      : reference_(reference),
        changes_(changes),
        spoken_syllables_(spoken_syllables),
        measurer_(language.measurer),
        inventory_(language.inventory),
        syllabifier_(language.syllabifier),
        rude_words_(language.rude_words),
        below_(below),
        order_(reference.changeable),
        changed_(reference.slots.size() + 2),
        chain_(reference.slots.size() + 2) {}

  // The next draw's candidate, or nothing when it fails a check or was
  // drawn before.
  std::optional<Candidate> draw() {
    choose_changed_slots();
    if (!fill_changed_slots() || !pairs_seen()) return std::nullopt;
    std::string word;
    for (std::size_t p = 1; p + 1 < chain_.size(); ++p) word += inventory_.text(chain_[p]);
    // The lookups on the folded form, so that an accent never lets a real
    // word, a rude one or a repeat through.
    std::optional<std::string> folded = fold_lower_case(word);
    if (!folded || *folded == reference_.folded || measurer_.list().contains(*folded) ||
        (rude_words_ && rude_words_->found_in(*folded)) || !seen_.insert(*folded).second)
      return std::nullopt;
    // The syllabifier must cut the pseudoword where it was built, so that
    // its syllables are the reference's by the same measure, and a reader
    // must say as many as of the reference.
    if (syllabifier_.cut(word) != built_syllables(inventory_, chain_, reference_)) return std::nullopt;
    if (spoken_syllables_ && syllabifier_.spoken_syllables(word) != spoken_syllables_) return std::nullopt;
    Candidate candidate{chain_, std::move(word), std::move(*folded), {}, 0};
    candidate.measures.bits_per_letter = measurer_.model().bits_per_letter(candidate.folded);
    return candidate;
  }

 private:
  // The segments that fit a slot between given neighbours, and the words
  // of the list that have them, summed in their order.
  struct Fitting {
    std::vector<SegmentId> ids;
    std::vector<std::uint64_t> reach;
  };

  // The changed slots drawn (the first `changes_` of a shuffle carried on
  // from the draw before), and the chain reset to the reference's segments.
  void choose_changed_slots() {
    for (std::size_t k = 0; k < changes_; ++k)
      std::swap(order_[k], order_[k + below_(static_cast<std::uint32_t>(order_.size() - k))]);
    std::fill(changed_.begin(), changed_.end(), 0);
    for (std::size_t k = 0; k < changes_; ++k) changed_[order_[k] + 1] = 1;
    chain_.front() = SegmentInventory::word_start();
    chain_.back() = SegmentInventory::word_end();
    for (std::size_t s = 0; s < reference_.slots.size(); ++s) chain_[s + 1] = reference_.slots[s].original;
  }

  // Each changed slot's segment, drawn as often as the list's words have it
  // there; false when one has none that fits.
  bool fill_changed_slots() {
    for (std::size_t p = 1; p + 1 < chain_.size(); ++p) {
      if (!changed_[p]) continue;
      const Fitting& fit = fitting(p);
      if (fit.ids.empty()) return false;
      const std::uint32_t word = below_(static_cast<std::uint32_t>(fit.reach.back()));
      chain_[p] = fit.ids[static_cast<std::size_t>(std::upper_bound(fit.reach.begin(), fit.reach.end(), word) -
                                                   fit.reach.begin())];
    }
    return true;
  }

  // What fits at chain position p depends only on the slot and its
  // neighbours, which repeat from draw to draw: worked out once for each.
  const Fitting& fitting(std::size_t p) {
    const SegmentId previous = chain_[p - 1];
    const SegmentId next = changed_[p + 1] ? unseen : chain_[p + 1];
    auto [at, added] = fitting_.try_emplace(std::tuple{p, previous, next});
    Fitting& fit = at->second;
    if (!added) return fit;
    const Slot& slot = reference_.slots[p - 1];
    std::uint64_t words = 0;
    for (std::size_t o = 0; o < slot.options.ids.size(); ++o) {
      const SegmentId option = slot.options.ids[o];
      if (option != slot.original && inventory_.pair_seen(previous, option) &&
          (next == unseen || inventory_.pair_seen(option, next))) {
        fit.ids.push_back(option);
        words += slot.options.counts[o];
        fit.reach.push_back(words);
      }
    }
    if (words > std::numeric_limits<std::uint32_t>::max()) fit.ids.clear();
    return fit;
  }

  // Whether every pair of neighbouring segments is one the list shows.
  bool pairs_seen() const {
    for (std::size_t p = 0; p + 1 < chain_.size(); ++p)
      if (!inventory_.pair_seen(chain_[p], chain_[p + 1])) return false;
    return true;
  }

  const Reference& reference_;
  const std::size_t changes_;
  const std::optional<int> spoken_syllables_;
  const WordMeasurer& measurer_;
  const SegmentInventory& inventory_;
  const Syllabifier& syllabifier_;
  const RudeWords* const rude_words_;
  const DrawBelow& below_;
  std::vector<std::size_t> order_;
  std::vector<char> changed_;     // by chain position
  std::vector<SegmentId> chain_;  // the word's ends around the slots' segments
  std::map<std::tuple<std::size_t, SegmentId, SegmentId>, Fitting> fitting_;
  std::unordered_set<std::string> seen_;
};

// Up to pool_size candidates, drawn pool_size * draws_per_candidate times
// at most and given up after fruitless_draws in a row without a new one:
// counts alone bound the search, so that a seed gives the same candidates
// on any machine and at any load.
std::vector<Candidate> draw_candidates(CandidateDraws& draws, std::size_t pool_size) {
  std::vector<Candidate> pool;
  const std::size_t most_draws = pool_size * draws_per_candidate;
  std::size_t last_found = 0;
  for (std::size_t draw = 0; draw < most_draws && pool.size() < pool_size && draw - last_found < fruitless_draws;
       ++draw) {
    if (std::optional<Candidate> candidate = draws.draw()) {
      pool.push_back(std::move(*candidate));
      last_found = draw;
    }
  }
  return pool;
}

// The `wanted` candidates closest to the reference: the closest by bits per
// letter measured in full (`measured` of them at most), then ranked by the
// sum of both differences, each over its scale; the order of the draws
// breaks ties.
std::vector<Candidate> closest_candidates(std::vector<Candidate> pool, const WordMeasures& reference,
                                          std::size_t wanted, std::size_t measured_at_most, const WordMeasurer& measurer) {
  auto bits_gap = [&](const Candidate& c) { return std::abs(c.measures.bits_per_letter - reference.bits_per_letter); };
  std::stable_sort(pool.begin(), pool.end(),
                   [&](const Candidate& a, const Candidate& b) { return bits_gap(a) < bits_gap(b); });
  pool.resize(std::min(pool.size(), measured_at_most));
  // Taken in order of the bits' difference, a candidate whose difference
  // alone already reaches the distance of the N-th best measured cannot
  // enter the N first (a tie stays behind those before it), nor can any
  // after it: their neighbours are not searched.
  std::vector<double> best;  // the N smallest distances so far, increasing
  std::size_t measured = 0;
  for (; measured < pool.size(); ++measured) {
    Candidate& candidate = pool[measured];
    if (best.size() == wanted && bits_gap(candidate) / bits_scale >= best.back()) break;
    candidate.measures.old20 = measurer.search().old20(candidate.folded);
    candidate.distance =
        bits_gap(candidate) / bits_scale + std::abs(candidate.measures.old20 - reference.old20) / old20_scale;
    best.insert(std::upper_bound(best.begin(), best.end(), candidate.distance), candidate.distance);
    if (best.size() > wanted) best.pop_back();
  }
  pool.resize(measured);
  std::stable_sort(pool.begin(), pool.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  pool.resize(std::min(pool.size(), wanted));
  for (Candidate& candidate : pool) candidate.measures.neighbours = measurer.search().count_at_distance_one(candidate.folded);
  return pool;
}

MatchedPseudoword pseudoword_of(const Candidate& candidate, const Reference& reference,
                                const SegmentInventory& inventory) {
  MatchedPseudoword pseudoword;
  pseudoword.syllables = built_syllables(inventory, candidate.chain, reference);
  pseudoword.folded = candidate.folded;
  for (std::size_t s = 0; s < reference.slots.size(); ++s)
    if (candidate.chain[s + 1] != reference.slots[s].original) ++pseudoword.changed_segments;
  pseudoword.measures = candidate.measures;
  return pseudoword;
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

MatchResult match_pseudowords(std::string_view reference, const MatchLanguage& language, const MatchSettings& settings,
                              const DrawBelow& below) {
  const WordMeasurer& measurer = language.measurer;
  MatchResult result;
  Reference read;
  std::optional<std::string> problem = read_reference(reference, language.syllabifier, read);
  result.folded = read.folded;
  if (problem) {
    result.shortfall = std::move(*problem);
    return result;
  }
  result.syllables = read.segmented.syllables;
  result.spoken_syllables = language.syllabifier.spoken_syllables(lowered_spelling(reference));
  result.measures = measurer.measure(read.folded);

  find_slots(language.inventory, read);
  if (read.slots.size() < 2) {
    result.shortfall =
        "trop court : un seul segment (attaque, noyau ou coda), qu'un pseudomot ne pourrait que remplacer ; "
        "il faut un mot d'au moins deux segments";
    return result;
  }
  const int changes = segments_to_change(static_cast<int>(read.slots.size()), settings.keep);
  if (read.changeable.size() < static_cast<std::size_t>(changes)) {
    result.shortfall = "la liste de mots n'a pas assez de segments de remplacement à ces places (" +
                       std::to_string(read.changeable.size()) + " sur " + std::to_string(read.slots.size()) +
                       " en ont, il en faut " + std::to_string(changes) + ") ; un --keep plus grand en change moins";
    return result;
  }

  const auto wanted = static_cast<std::size_t>(std::max(settings.count, 0));
  const std::size_t pool_size =
      std::min(wanted * static_cast<std::size_t>(std::max(settings.candidates_per_pseudoword, 1)), most_candidates);
  CandidateDraws draws(read, static_cast<std::size_t>(changes), result.spoken_syllables, language, below);
  std::vector<Candidate> pool = draw_candidates(draws, pool_size);
  // Segments that allow too few pseudowords with that many changed give
  // the rest with one more changed, as the table's segments_changes shows.
  if (pool.size() < wanted && static_cast<std::size_t>(changes) < read.changeable.size()) {
    std::unordered_set<std::string> found;
    for (const Candidate& candidate : pool) found.insert(candidate.folded);
    CandidateDraws more(read, static_cast<std::size_t>(changes) + 1, result.spoken_syllables, language, below);
    for (Candidate& candidate : draw_candidates(more, pool_size - pool.size()))
      if (found.insert(candidate.folded).second) pool.push_back(std::move(candidate));
  }
  const std::vector<Candidate> closest =
      closest_candidates(std::move(pool), result.measures, wanted,
                         wanted * static_cast<std::size_t>(std::max(settings.measured_per_pseudoword, 1)), measurer);

  for (const Candidate& candidate : closest)
    result.pseudowords.push_back(pseudoword_of(candidate, read, language.inventory));
  if (result.pseudowords.size() < wanted)
    result.shortfall = std::to_string(result.pseudowords.size()) +
                       (result.pseudowords.size() > 1 ? " pseudomots sur " : " pseudomot sur ") + std::to_string(wanted) +
                       " : la recherche bornée n'en a pas trouvé davantage ; un --keep plus petit en change plus, "
                       "et en trouve d'autres";
  return result;
}

}  // namespace trombal::words
