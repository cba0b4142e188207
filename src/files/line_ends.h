#pragma once
// Line ends of a field file as the reader sees them: a CR ends a field, a
// lone LF separates nothing, so a list typed with Linux line ends (LF only)
// reads as one long field.

#include <string_view>

namespace trombal {

// Whether `bytes`, the start of a field file, has a lone LF (one not right
// after a CR) with more of a field after it before the data end (the end of
// the bytes or a Ctrl+Z): the lines on either side then run together.
// A lone LF at the very end, or followed only by more line ends, joins
// nothing.
bool lines_run_together(std::string_view bytes);

}  // namespace trombal
