#include "slot_sharing.h"

#include <algorithm>
#include <cmath>

namespace syllables {

std::map<std::string, int> share_slots(const std::map<std::string, double>& weights, int slots) {
  double total = 0;
  for (const auto& [syllable, weight] : weights) total += weight;
  std::map<std::string, int> shares;
  if (total <= 0) return shares;

  struct Remainder {
    double fraction;
    const std::string* syllable;
  };
  std::vector<Remainder> remainders;
  int given = 0;
  for (const auto& [syllable, weight] : weights) {
    const double exact = slots * weight / total;
    const double whole = std::floor(exact);
    if (whole > 0) shares[syllable] = static_cast<int>(whole);
    given += static_cast<int>(whole);
    remainders.push_back({exact - whole, &syllable});
  }
  // A stable sort keeps byte order among equal remainders.
  std::stable_sort(remainders.begin(), remainders.end(),
                   [](const Remainder& a, const Remainder& b) { return a.fraction > b.fraction; });
  for (std::size_t k = 0; given < slots && k < remainders.size(); ++k, ++given) ++shares[*remainders[k].syllable];
  return shares;
}

std::vector<std::string> repeat_by_slots(const std::map<std::string, int>& shares) {
  std::vector<std::string> slots;
  for (const auto& [syllable, count] : shares) slots.insert(slots.end(), static_cast<std::size_t>(count), syllable);
  return slots;
}

double entropy_bits(const std::vector<std::string>& table) {
  std::map<std::string, int> counts;
  for (const std::string& syllable : table) ++counts[syllable];
  double bits = 0;
  for (const auto& [syllable, count] : counts) {
    const double p = static_cast<double>(count) / static_cast<double>(table.size());
    bits -= p * std::log2(p);
  }
  return bits;
}

}  // namespace syllables
