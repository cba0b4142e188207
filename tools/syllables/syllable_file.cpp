#include "syllable_file.h"

#include <algorithm>
#include <stdexcept>

#include "piece_letters.h"

namespace syllables {

namespace {

constexpr std::size_t fields_per_line = 10;

}  // namespace

std::string syllable_file_bytes(const std::vector<std::string>& syllables) {
  if (syllables.size() > static_cast<std::size_t>(table_slots))
    throw std::invalid_argument(std::to_string(syllables.size()) + " syllables, more than the table's " +
                                std::to_string(table_slots) + " slots");
  std::string bytes;
  for (std::size_t k = 0; k < syllables.size(); ++k) {
    const std::string& syllable = syllables[k];
    if (syllable.empty() ||
        !std::all_of(syllable.begin(), syllable.end(), [](char c) { return is_piece_letter(static_cast<unsigned char>(c)); }))
      throw std::invalid_argument("syllable \"" + syllable + "\" is not made of the lower-case letters of code page 437");
    bytes += syllable;
    bytes += k + 1 == syllables.size() || k % fields_per_line == fields_per_line - 1 ? "\r\n" : ",";
  }
  return bytes;
}

}  // namespace syllables
