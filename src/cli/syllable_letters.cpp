#include "cli/syllable_letters.h"

#include <cstdint>
#include <optional>

#include "encoding/cp437.h"
#include "words/word_list.h"

namespace trombal::cli {
namespace {

// The accented capitals of code page 437 and their small letters, which the
// word list's folding knows.
struct CasePair {
  std::uint8_t capital;
  std::uint8_t small;
};
constexpr CasePair accented_capitals[] = {
    {0x80, 0x87},  // Ç ç
    {0x8E, 0x84},  // Ä ä
    {0x8F, 0x86},  // Å å
    {0x90, 0x82},  // É é
    {0x92, 0x91},  // Æ æ
    {0x99, 0x94},  // Ö ö
    {0x9A, 0x81},  // Ü ü
    {0xA5, 0xA4},  // Ñ ñ
};

char small_letter(char c) {
  for (const CasePair& pair : accented_capitals)
    if (static_cast<std::uint8_t>(c) == pair.capital) return static_cast<char>(pair.small);
  return c;
}

}  // namespace

std::string folded_letters(std::string_view cp437) {
  std::string letters;
  for (char c : cp437) {
    const char small = small_letter(c);
    const std::optional<std::string> folded = words::fold_word(cp437_to_utf8(std::string_view(&small, 1)));
    if (folded) letters += *folded;
  }
  return letters;
}

}  // namespace trombal::cli
