#include "cli/syllable_letters.h"

#include <optional>

#include "encoding/cp437.h"
#include "words/ascii_fold.h"

namespace trombal::cli {

std::string folded_letters(std::string_view cp437) {
  std::string letters;
  for (const char c : cp437) {
    // Code page 437's accented capitals (Ç, É, Æ, ...) are Latin-1's, which
    // fold_any_case lowers.
    const std::optional<std::string> folded = words::fold_any_case(cp437_to_utf8(std::string_view(&c, 1)));
    if (folded) letters += *folded;
  }
  return letters;
}

}  // namespace trombal::cli
