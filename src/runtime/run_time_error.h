#pragma once
// The one way a service fails: an error number (1-255) and the call site that
// failed. Every layer includes this header; nothing but the program entry and
// line input's number conversion ever catches it.

#include <source_location>

namespace trombal {

// The numbers the program raises, by name; their messages are in
// error_messages.cpp.
namespace error_number {
inline constexpr int illegal_function_call = 5;
inline constexpr int overflow = 6;
inline constexpr int out_of_memory = 7;
inline constexpr int type_mismatch = 13;
inline constexpr int bad_name_or_number = 52;
inline constexpr int not_found = 53;
inline constexpr int bad_mode = 54;
inline constexpr int already_open = 55;
inline constexpr int disk_full = 61;
inline constexpr int past_end = 62;
inline constexpr int bad_file_name = 64;
inline constexpr int too_many_files = 67;
inline constexpr int device_unavailable = 68;
inline constexpr int permission_denied = 70;
inline constexpr int access_error = 75;
inline constexpr int path_not_found = 76;
}  // namespace error_number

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
