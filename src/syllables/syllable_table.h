#pragma once
// The syllable table and its loaders: the fields of a syllable file read, in
// their order, through the file slots' field reader, for the game, batch
// mode and the syllable builder alike.

#include <array>
#include <memory>
#include <string>

#include "files/text_files.h"
#include "runtime/single.h"

namespace trombal {

// The file slot that holds the syllable file while it is loaded.
inline constexpr int syllable_slot = 1;

struct SyllableTable {
  static constexpr int slot_count = 4001;
  std::array<std::string, slot_count> slots;  // slot k: the (k+1)-th field read
  Single count = 0;                           // syllables loaded, a whole number
};

// Empties the table, reads every field of slot 1 into it, closes slot 1. A
// file of more than 4001 fields is read to its end; the fields past the last
// slot are not kept.
void load_syllables(SyllableTable& table, FileSlots& files);

// The same, but the reading stops once every slot is filled: what comes
// after is never read, so an endless input ends too.
void load_syllables_until_full(SyllableTable& table, FileSlots& files);

// A new table of the fields of `fd`, a file open for reading that this
// takes over and closes, read up to the table's last slot; `name` is the
// file's name in the errors. Throws RunTimeError.
std::unique_ptr<SyllableTable> load_syllable_table(int fd, std::string name);

// Whether one of the loaded slots holds a syllable that is not empty: a
// table without one gives only empty words.
bool holds_a_syllable(const SyllableTable& table);

}  // namespace trombal
