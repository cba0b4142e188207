#pragma once
// How the command line's jobs fail: a message for standard error and the
// exit status. The game itself never sees these; it fails with RunTimeError.

#include <string>
#include <string_view>

namespace trombal::cli {

// A name or value as the messages quote it: « text ».
inline std::string in_quotes(std::string_view text) { return "« " + std::string(text) + " »"; }

struct CommandFailure {
  int status;           // 1: a job that failed; 2: a usage error
  std::string message;  // French, UTF-8, without the program's name
};

// The reader of standard output has gone (EPIPE): the job ends quietly, as
// a filter in a pipe does.
struct ReaderGone {};

}  // namespace trombal::cli
