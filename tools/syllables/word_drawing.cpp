#include "word_drawing.h"

namespace syllables {

std::vector<std::size_t> draw_slots(pcg32& random, std::size_t slots, int n) {
  std::vector<std::size_t> drawn;
  // pcg32's bounded draw is unbiased and defined by the library itself,
  // unlike the standard distributions, which differ between libraries.
  for (int k = 0; k < n; ++k) drawn.push_back(random(static_cast<pcg32::result_type>(slots)));
  return drawn;
}

std::string spell(const std::vector<std::string>& table, const std::vector<std::size_t>& slots) {
  std::string word;
  for (std::size_t slot : slots) word += table[slot];
  return word;
}

}  // namespace syllables
