#pragma once
// The word game's two questions answered with a typed line: the prompt, the
// line editor, the conversion, and "Redo from start" until the answer fits.

#include <string>
#include <string_view>

#include "console/console.h"
#include "runtime/single.h"

namespace trombal {

class LineInput {
 public:
  explicit LineInput(Console& console) : console_(console) {}

  // Writes the prompt at the cursor, edits a line and returns it as a string.
  std::string input_text(std::string_view prompt);
  // Writes the prompt at the cursor, edits a line and returns it as a number.
  Single input_number(std::string_view prompt);

 private:
  std::string ask(std::string_view prompt);
  void refuse(int error_number);
  void write(std::string_view text);

  Console& console_;
};

}  // namespace trombal
