#pragma once
// A set of short texts for millions of lookups: open addressing with linear
// probing over a power-of-two table of (hash tag, index) pairs, the texts
// themselves one after the other in one buffer. A lookup is one hash and,
// mostly, one probe; std::unordered_set follows a chain of separately
// allocated nodes and divides by a prime, several times slower here.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trombal::words {

class TextSet {
 public:
  // Room for `expected` texts before the table grows.
  explicit TextSet(std::size_t expected = 0);

  // The hash the set files `text` under.
  static std::uint64_t hash(std::string_view text);
  // Asks the processor to bring the table's entry for `hash` into its cache
  // before insert or contains needs it: a caller that knows its next texts
  // overlaps their memory fetches instead of waiting for each in turn.
  void prefetch(std::uint64_t hash) const { __builtin_prefetch(&table_[hash & (table_size_ - 1)]); }

  // Adds `text`, whose hash is `hash`; false when it was there already.
  bool insert(std::string_view text, std::uint64_t hash);
  bool insert(std::string_view text) { return insert(text, hash(text)); }
  // Adds every text of `texts`, fetching their entries a few ahead.
  void insert_all(const std::vector<std::string_view>& texts);
  bool contains(std::string_view text, std::uint64_t hash) const;
  bool contains(std::string_view text) const { return contains(text, hash(text)); }
  std::size_t size() const { return starts_.size() - 1; }
  // The text added `index`-th, from 0.
  std::string_view text(std::size_t index) const {
    return std::string_view(texts_).substr(starts_[index], starts_[index + 1] - starts_[index]);
  }

 private:
  struct Entry {
    std::uint32_t tag = 0;    // the hash's high half
    std::uint32_t index = 0;  // the text's index + 1; 0: an empty entry
  };

  // The entry that holds `text`, or the empty entry where it would go.
  std::size_t find(std::string_view text, std::uint64_t hash) const;
  void grow();

  // Entries in memory of their own, in huge pages where the system gives
  // them: a table of millions of entries would otherwise miss the
  // processor's page cache at almost every lookup.
  struct FreeTable {
    std::size_t bytes;
    void operator()(Entry* entries) const;
  };
  using Table = std::unique_ptr<Entry[], FreeTable>;
  static Table new_table(std::size_t size);

  Table table_;
  std::size_t table_size_ = 0;
  std::string texts_;
  std::vector<std::size_t> starts_{0};  // text k runs from starts_[k] to starts_[k + 1]
};

}  // namespace trombal::words
