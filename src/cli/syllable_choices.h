#pragma once
// The loaded slots of a syllable table in one form of their text (as written
// out, or folded as the word list is), laid out for copying fast.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace trombal::cli {

// Slot k's text is forms[k]. When every text is shorter than `cell` bytes,
// each stands at the start of a cell of its own, with its length in the
// cell's last byte, so that one copy of the whole cell brings the text (and
// bytes the next one overwrites) and its length together.
class SyllableChoices {
 public:
  static constexpr std::size_t cell = 16;

  explicit SyllableChoices(const std::vector<std::string>& forms);
  std::uint32_t size() const { return static_cast<std::uint32_t>(lengths_.size()); }
  std::size_t longest() const { return longest_; }
  bool in_cells() const { return longest_ < cell; }
  std::size_t length(std::uint32_t slot) const { return lengths_[slot]; }
  const char* bytes(std::uint32_t slot) const { return bytes_.data() + starts_[slot]; }
  std::string_view text(std::uint32_t slot) const { return {bytes(slot), length(slot)}; }
  const std::size_t* starts() const { return starts_.data(); }
  const std::size_t* lengths() const { return lengths_.data(); }

  // The room copy_joined needs for `count` texts, separators left out.
  std::size_t room_for(std::size_t count) const { return (std::max(longest_, cell) + cell) * count; }
  // Copies the texts of `count` slots to `out`, one after the other with
  // `separator` between them, and returns their end. `out` has room for
  // room_for(count) bytes and the separators: each text in cells is copied
  // as one move of its whole cell, which the next text overwrites.
  char* copy_joined(const std::uint32_t* slots, std::uint32_t count, std::string_view separator, char* out) const {
    // Local copies: stores through a char pointer could alias anything,
    // which would make the compiler reload these from memory at every text.
    const char* const bytes = bytes_.data();
    const std::size_t* const starts = starts_.data();
    const std::size_t* const lengths = lengths_.data();
    const bool cells = in_cells();
    for (std::uint32_t i = 0; i < count; ++i) {
      if (i > 0 && !separator.empty()) {
        std::memcpy(out, separator.data(), separator.size());
        out += separator.size();
      }
      if (cells) {
        const char* start = bytes + std::size_t{slots[i]} * cell;
        std::memcpy(out, start, cell);
        out += static_cast<unsigned char>(start[cell - 1]);
      } else {
        std::memcpy(out, bytes + starts[slots[i]], lengths[slots[i]]);
        out += lengths[slots[i]];
      }
    }
    return out;
  }

 private:
  std::string bytes_;
  std::vector<std::size_t> starts_;
  std::vector<std::size_t> lengths_;
  std::size_t longest_ = 0;
};

}  // namespace trombal::cli
