#include "pruning.h"

#include <algorithm>
#include <cmath>

#include "piece_letters.h"
#include "slot_sharing.h"
#include "word_drawing.h"

namespace syllables {

namespace {

using ScoredPiece = std::pair<double, std::string>;  // mean bits per letter, piece

// One slot for each piece, and the rest shared by weight: every kept piece
// can be drawn, and the common and the well-reading ones more often.
std::vector<std::string> table_of(const std::map<std::string, int>& piece_counts,
                                  const std::vector<ScoredPiece>& scored, double sharpness, int slots) {
  std::map<std::string, double> weights;
  for (const auto& [score, piece] : scored)
    weights[piece] = std::sqrt(static_cast<double>(piece_counts.at(piece))) *
                     std::exp2(-sharpness * (score - scored.front().first));
  std::map<std::string, int> shares = share_slots(weights, slots - static_cast<int>(scored.size()));
  for (const auto& [score, piece] : scored) ++shares[piece];
  return repeat_by_slots(shares);
}

// The sharpest table whose draw keeps least_entropy bits, by bisection;
// sharpness 0 (count alone) when even that one falls short.
std::vector<std::string> sharpest_table(const std::map<std::string, int>& piece_counts,
                                        const std::vector<ScoredPiece>& scored, double least_entropy, int slots) {
  double blunt = 0;
  double sharp = 32;
  for (int step = 0; step < 20; ++step) {
    const double middle = (blunt + sharp) / 2;
    (entropy_bits(table_of(piece_counts, scored, middle, slots)) >= least_entropy ? blunt : sharp) = middle;
  }
  return table_of(piece_counts, scored, blunt, slots);
}

// Where a scored piece goes: at place among the other syllables of a word.
struct Context {
  int place;
  std::vector<std::size_t> others;
};

// The model reads a-z only: the piece and the table come folded.
double score_in(const std::string& piece, const std::vector<Context>& contexts, const std::vector<std::string>& table,
                const LetterModel& model) {
  double bits = 0;
  for (const Context& context : contexts) {
    std::string word;
    for (std::size_t k = 0; k <= context.others.size(); ++k) {
      if (static_cast<int>(k) == context.place) word += piece;
      if (k < context.others.size()) word += table[context.others[k]];
    }
    bits += model.bits_per_letter(word);
  }
  return bits / static_cast<double>(contexts.size());
}

}  // namespace

std::vector<std::string> choose_syllables(const std::map<std::string, int>& piece_counts, const LetterModel& model,
                                          int slots, const PruningSettings& settings) {
  std::map<std::string, double> weights;
  std::map<std::string, std::string> folded;
  for (const auto& [piece, count] : piece_counts) {
    if (count < settings.least_count) continue;
    weights[piece] = std::sqrt(static_cast<double>(count));
    folded[piece] = folded_piece(piece);
  }
  const std::size_t kept = std::min(weights.size(), static_cast<std::size_t>(std::min(settings.kept, slots)));
  std::vector<std::string> table = repeat_by_slots(share_slots(weights, slots));
  if (table.empty()) return table;

  pcg32 random(settings.seed);
  for (int round = 0; round < settings.rounds; ++round) {
    // The same words for every piece, so that pieces are compared on equal
    // terms.
    std::vector<Context> contexts;
    for (int c = 0; c < settings.contexts; ++c) {
      const int n = 2 + c % 3;
      const auto place = static_cast<int>(random(static_cast<std::uint32_t>(n)));
      contexts.push_back({place, draw_slots(random, table.size(), n - 1)});
    }
    std::vector<std::string> folded_table;
    for (const std::string& piece : table) folded_table.push_back(folded.at(piece));
    std::vector<ScoredPiece> ranked;
    for (const auto& [piece, weight] : weights)
      ranked.emplace_back(score_in(folded.at(piece), contexts, folded_table, model), piece);
    std::sort(ranked.begin(), ranked.end());
    ranked.resize(kept);
    table = sharpest_table(piece_counts, ranked, settings.least_entropy, slots);
  }
  return table;
}

}  // namespace syllables
