#pragma once
// What the fuzz targets share: a failed invariant aborts with a message, so
// libFuzzer keeps the input; files live in a private working directory.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace trombal::fuzz {

[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

inline void check(bool holds, const char* what) {
  if (!holds) fail(what);
}

// Moves the process into a fresh directory once. Its name is a valid 8.3
// component, so a normalised name of a file in it normalises to itself.
inline void enter_work_directory() {
  static const bool entered = [] {
    char name[] = "/tmp/fzXXXXXX";
    if (!mkdtemp(name) || chdir(name) != 0) fail("cannot make a work directory");
    return true;
  }();
  (void)entered;
}

inline void write_file(const char* name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) fail("cannot write the input file");
}

}  // namespace trombal::fuzz
