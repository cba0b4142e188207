#include "cli/text_set.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace trombal::cli {
namespace {

std::uint32_t tag_of(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

// A power of two at least twice `count` (the table stays at most half full),
// and at least 16.
std::size_t table_size_for(std::size_t count) {
  std::size_t size = 16;
  while (size < count * 2) size *= 2;
  return size;
}

}  // namespace

std::uint64_t TextSet::hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

TextSet::TextSet(std::size_t expected) : table_(table_size_for(expected)) { starts_.reserve(expected + 1); }

std::size_t TextSet::find(std::string_view wanted, std::uint64_t hash) const {
  const std::size_t mask = table_.size() - 1;
  const std::uint32_t tag = tag_of(hash);
  for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
    const Entry& entry = table_[at];
    if (entry.index == 0 || (entry.tag == tag && text(entry.index - 1) == wanted)) return at;
  }
}

bool TextSet::contains(std::string_view wanted, std::uint64_t hash) const {
  return table_[find(wanted, hash)].index != 0;
}

bool TextSet::insert(std::string_view added, std::uint64_t hash) {
  std::size_t at = find(added, hash);
  if (table_[at].index != 0) return false;
  if (size() + 1 > table_.size() / 2) {
    grow();
    at = find(added, hash);
  }
  if (size() >= UINT32_MAX - 1) throw std::length_error("TextSet");
  texts_ += added;
  starts_.push_back(texts_.size());
  table_[at] = {tag_of(hash), static_cast<std::uint32_t>(size())};
  return true;
}

void TextSet::insert_all(const std::vector<std::string>& texts) {
  constexpr std::size_t ahead = 32;
  std::uint64_t hashes[ahead];
  for (std::size_t first = 0; first < texts.size(); first += ahead) {
    const std::size_t count = std::min(ahead, texts.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      hashes[i] = hash(texts[first + i]);
      prefetch(hashes[i]);
    }
    for (std::size_t i = 0; i < count; ++i) insert(texts[first + i], hashes[i]);
  }
}

void TextSet::grow() {
  std::vector<Entry> old(table_.size() * 2);
  old.swap(table_);
  const std::size_t mask = table_.size() - 1;
  for (const Entry& entry : old) {
    if (entry.index == 0) continue;
    std::size_t at = static_cast<std::size_t>(hash(text(entry.index - 1))) & mask;
    while (table_[at].index != 0) at = (at + 1) & mask;
    table_[at] = entry;
  }
}

}  // namespace trombal::cli
