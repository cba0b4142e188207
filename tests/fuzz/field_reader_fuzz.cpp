// The field reader over arbitrary file contents, read as the syllable loader
// does: while at_end is 0, one read_field.

#include <cstdint>
#include <string>

#include "files/text_files.h"
#include "fuzz_support.h"
#include "runtime/run_time_error.h"

using namespace trombal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enter_work_directory();
  fuzz::write_file("FIELDS.DAT", data, size);
  FileSlots files;
  files.open_file("i", 1, "FIELDS.DAT");
  std::size_t fields = 0;
  try {
    while (files.at_end(1) == 0) {
      const std::string field = files.read_field(1);
      fuzz::check(field.size() <= 32766, "a field longer than 32766 bytes");
      fuzz::check(field.size() <= size, "a field longer than the file");
      // Every field consumes at least one byte, so the loop ends.
      fuzz::check(++fields <= size, "more fields than bytes");
    }
  } catch (const RunTimeError& error) {
    fuzz::check(error.number == 5 || error.number == 62, "an error other than 5 or 62");
  }
  // Once exhausted, the slot stays exhausted.
  if (files.at_end(1) == -1) {
    int number = 0;
    try {
      files.read_field(1);
    } catch (const RunTimeError& error) {
      number = error.number;
    }
    fuzz::check(number == 62, "read_field past the end without error 62");
  }
  files.close_all();
  return 0;
}
