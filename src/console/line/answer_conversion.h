#pragma once
// How a typed line becomes the answer of input_text or input_number. Pure
// functions of the line: no screen, no keys. A refused line makes line input
// ask again, with the message of error_number first when it is not 0.

#include <string>
#include <string_view>

#include "runtime/single.h"

namespace trombal {

struct TextAnswer {
  bool accepted;
  std::string value;
};

// Leading spaces skipped; a quoted value keeps its inner spaces; otherwise the
// bytes up to the end with trailing spaces dropped. A comma, or anything but
// spaces after a closing quote, refuses the line.
TextAnswer convert_text_answer(std::string_view line);

struct NumberAnswer {
  bool accepted;
  Single value;
  int error_number;  // 0 (no message), 6 Overflow, 13 Type mismatch
};

// A decimal number (spaces inside ignored, 18 significant digits, double
// precision) or an &H / &O / & form of 16 bits, with an optional type suffix
// and only spaces after it, rounded to the nearest Single.
NumberAnswer convert_number_answer(std::string_view line);

}  // namespace trombal
