#pragma once
// The reference words of --like and --like-file, in the order given: those
// of --like first, then the file's lines (UTF-8; blank lines and lines
// starting with # skipped).

#include <string>
#include <vector>

#include "cli/options.h"

namespace trombal::cli {

struct ReferenceWord {
  std::string text;     // as given (a file's overlong line cut short)
  std::string where;    // for messages: "" for --like, « FILE », ligne N for the file
  std::string problem;  // why it cannot be matched, found on reading; empty if none
};

// The longest line of a file of references that is read whole; the rest of
// a longer line is skipped, and the line reported.
inline constexpr std::size_t longest_reference_line = 1000;

// Reads the references. Throws CommandFailure (status 1) when the file
// cannot be read or is not a regular file (a FIFO could keep the program
// waiting without end).
std::vector<ReferenceWord> reference_words(const Options& options);

// The words of --measure and --measure-file, read as the references are.
std::vector<ReferenceWord> measured_words(const Options& options);

}  // namespace trombal::cli
