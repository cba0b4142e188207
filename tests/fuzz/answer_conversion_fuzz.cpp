// The text and number conversions of line input over arbitrary typed lines.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "console/line/answer_conversion.h"
#include "fuzz_support.h"

using namespace trombal;

// Feeds the same line to the number conversion and the text conversion, judges each result on its
// own, and aborts through fuzz::check when one breaks its rules; the view carries its length, so
// zero bytes inside the line count as typed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  const NumberAnswer number = convert_number_answer(line);
  if (number.accepted) {
    fuzz::check(std::isfinite(number.value), "an accepted number that is not finite");
    fuzz::check(number.error_number == 0, "an accepted number with an error");
  } else {
    fuzz::check(number.error_number == 0 || number.error_number == 6 || number.error_number == 13,
                "a refusal with an error other than 6 or 13");
  }

  const TextAnswer text = convert_text_answer(line);
  if (text.accepted) {
    // The answer is always a piece of what was typed, never padded.
    fuzz::check(line.find(text.value) != std::string_view::npos, "a text answer not in the line");
    // Leading spaces are skipped, so a line of two spaces and then "a,b" in quotes counts as
    // quoted and may keep its comma. The npos test comes first because an empty or all-space line
    // has no character to index.
    const bool quoted = line.find_first_not_of(' ') != std::string_view::npos &&
                        line[line.find_first_not_of(' ')] == '"';
    if (!quoted) {
      fuzz::check(text.value.find(',') == std::string::npos, "an unquoted answer with a comma");
      fuzz::check(text.value.empty() || (text.value.front() != ' ' && text.value.back() != ' '),
                  "an unquoted answer with outer spaces");
    }
  }
  return 0;
}
