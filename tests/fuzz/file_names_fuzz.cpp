// Name normalisation over arbitrary names.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/file_names.h"
#include "fuzz_support.h"
#include "runtime/run_time_error.h"

using namespace trombal;

namespace {

bool refused_character(unsigned char c) {
  return c < 0x20 || c == '"' || c == '/' || std::string_view("+,:;<=>[]|").find(c) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enter_work_directory();
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  std::string normalised;
  try {
    normalised = normalise_name(name);
  } catch (const RunTimeError& error) {
    fuzz::check(error.number == 52 || error.number == 64 || error.number == 68,
                "an error other than 52, 64 or 68");
    return 0;
  }
  // The limit counts the typed part: a relative name may add the working
  // directory on top.
  static const std::size_t directory = normalise_name("X").size() - 5;  // "C:\" ... "\X"
  const bool relative = !(name.starts_with("/") || name.starts_with("\\") ||
                          (name.size() >= 3 && name[1] == ':' && (name[2] == '/' || name[2] == '\\')));
  fuzz::check(normalised.size() <= 129 + (relative ? directory + 1 : 0),
              "a name longer than 129 characters");
  fuzz::check(normalised.starts_with("C:\\"), "a name not on C:\\");
  for (std::size_t i = 2; i < normalised.size(); ++i) {
    const auto c = static_cast<unsigned char>(normalised[i]);
    fuzz::check(!(c >= 'a' && c <= 'z'), "a lower-case letter left");
    fuzz::check(!refused_character(c), "a refused character in the result");
    // Only a to z change case; every other byte of the result was typed or
    // is a separator, a dot or part of the working directory (plain ASCII).
    if (c >= 0x80) fuzz::check(name.find(static_cast<char>(c)) != std::string_view::npos,
                               "a byte above 127 that was not typed");
  }
  // A normalised name is already in the one form. Two exceptions: the root
  // alone ("/." gives it), as a name ending in a separator names no file; and
  // a relative name whose working directory takes it past 129 characters,
  // which counts the directory once it is spelt out.
  if (normalised == "C:\\" || normalised.size() > 129) return 0;
  std::string again;
  try {
    again = normalise_name(normalised);
  } catch (const RunTimeError&) {
    fuzz::fail("a normalised name is refused");
  }
  fuzz::check(again == normalised, "normalising twice changes the name");
  return 0;
}
