#pragma once
// The bytes of a syllable file as the game reads it: code page 437, fields
// separated by commas, ten to a line, each line ended by CR LF.

#include <string>
#include <vector>

#include "syllables/syllable_table.h"

namespace syllables {

// The syllable table has this many slots; a longer file would lose the rest.
inline constexpr int table_slots = trombal::SyllableTable::slot_count;

// The file that lists these syllables, code page 437 bytes, in this order.
// Throws std::invalid_argument for more than table_slots syllables, or for
// one that is empty or holds anything but the letters of is_piece_letter
// (and so might not read back as itself: a comma, a quote, a blank, a line
// end).
std::string syllable_file_bytes(const std::vector<std::string>& syllables);

}  // namespace syllables
