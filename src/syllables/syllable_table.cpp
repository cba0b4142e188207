#include "syllables/syllable_table.h"

#include <algorithm>
#include <utility>

#include "runtime/random.h"

namespace trombal {

namespace {

void load_into(SyllableTable& table, FileSlots& files, bool until_full) {
  for (std::string& slot : table.slots) slot.clear();
  table.count = 0;
  while (!(until_full && round_to_integer(table.count) >= SyllableTable::slot_count) &&
         files.at_end(syllable_slot) == 0) {
    std::string field = files.read_field(syllable_slot);
    if (table.count < SyllableTable::slot_count) {
      table.slots[round_to_integer(table.count)] = std::move(field);
      table.count = static_cast<Single>(static_cast<double>(table.count) + 1.0);
    }
  }
  files.close_file(syllable_slot);
}

}  // namespace

void load_syllables(SyllableTable& table, FileSlots& files) { load_into(table, files, false); }

void load_syllables_until_full(SyllableTable& table, FileSlots& files) { load_into(table, files, true); }

std::unique_ptr<SyllableTable> load_syllable_table(int fd, std::string name) {
  auto table = std::make_unique<SyllableTable>();
  FileSlots files;
  files.adopt_input(syllable_slot, fd, std::move(name));
  load_syllables_until_full(*table, files);
  return table;
}

bool holds_a_syllable(const SyllableTable& table) {
  const auto loaded = table.slots.begin() + round_to_integer(table.count);
  return std::any_of(table.slots.begin(), loaded, [](const std::string& slot) { return !slot.empty(); });
}

}  // namespace trombal
