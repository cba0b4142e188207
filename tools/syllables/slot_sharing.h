#pragma once
// Sharing the slots of the syllable table out among syllables by weight. The
// game draws slots uniformly, so a syllable's share of slots is its chance.

#include <map>
#include <string>
#include <vector>

namespace syllables {

// Slots for each syllable, in proportion to its weight, by largest
// remainders: each gets the whole part of its exact share, and the slots
// left go to the largest remainders (ties to the syllable first in byte
// order). A syllable with no slot is left out; the counts add up to slots
// whenever there are that many syllables.
std::map<std::string, int> share_slots(const std::map<std::string, double>& weights, int slots);

// The syllables, each repeated as many times as it has slots, in byte order.
std::vector<std::string> repeat_by_slots(const std::map<std::string, int>& shares);

// The entropy in bits of a uniform draw from the table: the bits of a
// syllable chosen as the game chooses one.
double entropy_bits(const std::vector<std::string>& table);

}  // namespace syllables
