#pragma once
// Words drawn as the game draws them: each syllable from a slot picked
// uniformly, joined without separator; here from a seeded PCG generator, so
// that the same seed gives the same words everywhere.

#include <pcg_random.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace syllables {

// The slots of one word of n syllables, drawn from slots slots.
std::vector<std::size_t> draw_slots(pcg32& random, std::size_t slots, int n);

// The word those slots spell.
std::string spell(const std::vector<std::string>& table, const std::vector<std::size_t>& slots);

}  // namespace syllables
