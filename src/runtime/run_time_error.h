#pragma once
// The one way a service fails: an error number (1-255) and the call site that
// failed. Every layer includes this header; nothing but the program entry and
// line input's number conversion ever catches it.

#include <source_location>

namespace trombal {

struct RunTimeError {
  int number;
  std::source_location where;
};

// Raises error `number` at `where`. Public operations take the caller's
// location as a defaulted last argument and pass it here, so a report names
// the call in the word game that failed, not the line inside the service.
[[noreturn]] inline void raise_error(int number,
                                     std::source_location where = std::source_location::current()) {
  throw RunTimeError{number, where};
}

}  // namespace trombal
