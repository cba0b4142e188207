#include "pruning.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "slot_sharing.h"
#include "word_drawing.h"

namespace syllables {

namespace {

struct PieceScore {
  double bits = 0;  // the sum of the bits per letter of the words it was in
  int words = 0;
};

std::map<std::string, double> weights_of(const std::map<std::string, int>& piece_counts,
                                         const std::set<std::string>& dropped) {
  std::map<std::string, double> weights;
  for (const auto& [piece, count] : piece_counts)
    if (!dropped.contains(piece)) weights[piece] = std::sqrt(static_cast<double>(count));
  return weights;
}

}  // namespace

std::vector<std::string> choose_syllables(const std::map<std::string, int>& piece_counts, const LetterModel& model,
                                          int slots, const PruningSettings& settings) {
  pcg32 random(settings.seed);
  std::set<std::string> dropped;
  for (int round = 0;; ++round) {
    const std::map<std::string, int> shares = share_slots(weights_of(piece_counts, dropped), slots);
    const std::vector<std::string> table = repeat_by_slots(shares);
    if (round == settings.rounds || table.empty()) return table;

    std::map<std::string, PieceScore> scores;
    for (int w = 0; w < settings.words_per_round; ++w) {
      const std::vector<std::size_t> drawn = draw_slots(random, table.size(), 2 + w % 3);
      const double bits = model.bits_per_letter(spell(table, drawn));
      for (std::size_t slot : drawn) {
        PieceScore& score = scores[table[slot]];
        score.bits += bits;
        ++score.words;
      }
    }
    std::vector<std::pair<double, std::string>> ranked;  // mean bits, piece: worst last
    for (const auto& [piece, score] : scores) ranked.emplace_back(score.bits / score.words, piece);
    std::sort(ranked.begin(), ranked.end());
    const auto dropping = static_cast<std::size_t>(settings.dropped_share * static_cast<double>(shares.size()));
    for (std::size_t k = 0; k < dropping && k < ranked.size(); ++k) dropped.insert(ranked[ranked.size() - 1 - k].second);
  }
}

}  // namespace syllables
