#include "words/text_set.h"

#include <algorithm>
#include <sys/mman.h>

#include <cstring>
#include <new>
#include <stdexcept>

namespace trombal::words {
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

// Eight bytes at a time, each word mixed in by a multiplication, then
// SplitMix64's finaliser, so that both the low bits (the place in the table)
// and the high ones (the tag) depend on every byte: for words of a few
// bytes, several times quicker than std::hash's byte-oriented MurmurHash.
std::uint64_t TextSet::hash(std::string_view text) {
  std::uint64_t h = 0x9E3779B97F4A7C15u ^ text.size();
  const char* bytes = text.data();
  std::size_t left = text.size();
  for (; left >= 8; bytes += 8, left -= 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    h = (h ^ word) * 0xBF58476D1CE4E5B9u;
    h ^= h >> 31;
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes, left);
  h = (h ^ tail) * 0x94D049BB133111EBu;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9u;
  h ^= h >> 32;
  return h;
}

void TextSet::FreeTable::operator()(Entry* entries) const { munmap(entries, bytes); }

TextSet::Table TextSet::new_table(std::size_t size) {
  const std::size_t bytes = size * sizeof(Entry);
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  madvise(memory, bytes, MADV_HUGEPAGE);  // a hint: without it, plain pages
  // Fresh anonymous pages read as zeros: every entry starts empty.
  return Table(static_cast<Entry*>(memory), FreeTable{bytes});
}

TextSet::TextSet(std::size_t expected)
    : table_(new_table(table_size_for(expected))), table_size_(table_size_for(expected)) {
  // Room reserved, not touched: only the pages written are ever mapped.
  starts_.reserve(expected + 1);
  texts_.reserve(expected * 16);
}

std::size_t TextSet::find(std::string_view wanted, std::uint64_t hash) const {
  const std::size_t mask = table_size_ - 1;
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
  if (size() + 1 > table_size_ / 2) {
    grow();
    at = find(added, hash);
  }
  if (size() >= UINT32_MAX - 1) throw std::length_error("TextSet");
  texts_ += added;
  starts_.push_back(texts_.size());
  table_[at] = {tag_of(hash), static_cast<std::uint32_t>(size())};
  return true;
}

void TextSet::insert_all(const std::vector<std::string_view>& texts) {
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
  const std::size_t old_size = table_size_;
  Table old = std::move(table_);
  table_size_ = old_size * 2;
  table_ = new_table(table_size_);
  const std::size_t mask = table_size_ - 1;
  for (std::size_t i = 0; i < old_size; ++i) {
    const Entry& entry = old[i];
    if (entry.index == 0) continue;
    std::size_t at = static_cast<std::size_t>(hash(text(entry.index - 1))) & mask;
    while (table_[at].index != 0) at = (at + 1) & mask;
    table_[at] = entry;
  }
}

}  // namespace trombal::words
