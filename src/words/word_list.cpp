#include "words/word_list.h"

#include <algorithm>

#include "words/ascii_fold.h"
#include "words/text_file.h"

namespace trombal::words {

namespace {

// FNV-1a with the finaliser of MurmurHash3, so that linear probing sees
// well spread slots.
std::size_t hash_of(std::string_view word) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  return static_cast<std::size_t>(hash);
}

}  // namespace

std::optional<std::string> fold_word(std::string_view utf8) {
  // Most words are plain ASCII letters: lowered at once.
  if (!utf8.empty() && std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; })) {
    std::string folded(utf8);
    for (char& c : folded) c = static_cast<char>(c | 0x20);
    return folded;
  }
  std::string lowered(utf8);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return fold_to_ascii(lowered);
}

WordList::WordList(std::vector<std::string> folded) : words_(std::move(folded)) {
  // A dictionary comes nearly sorted, and often sorted once folded.
  if (!std::is_sorted(words_.begin(), words_.end())) std::sort(words_.begin(), words_.end());
  words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
  std::size_t size = 16;
  while (size < 2 * words_.size()) size *= 2;
  slots_.assign(size, 0);
  // The slots are far apart in memory: each is fetched a few words ahead.
  std::vector<std::size_t> first_slots(words_.size());
  for (std::size_t k = 0; k < words_.size(); ++k) first_slots[k] = hash_of(words_[k]) & (size - 1);
  constexpr std::size_t ahead = 16;
  for (std::size_t k = 0; k < words_.size(); ++k) {
    if (k + ahead < words_.size()) __builtin_prefetch(&slots_[first_slots[k + ahead]], 1);
    std::size_t slot = first_slots[k];
    while (slots_[slot] != 0) slot = (slot + 1) & (size - 1);
    slots_[slot] = static_cast<std::uint32_t>(k + 1);
  }
}

bool WordList::contains(std::string_view folded) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash_of(folded) & mask; slots_[slot] != 0; slot = (slot + 1) & mask)
    if (words_[slots_[slot] - 1] == folded) return true;
  return false;
}

namespace {

// The reason, in French, for a fault of the file.
const char* reason(TextFileFault fault) {
  switch (fault) {
    case TextFileFault::missing: return "fichier introuvable";
    case TextFileFault::unreadable: return "impossible de le lire";
    case TextFileFault::not_regular: return "ce n'est pas un fichier ordinaire";
    case TextFileFault::too_large: return "le fichier dépasse 256 Mo";
    case TextFileFault::long_line: return "une ligne dépasse 1 Mo";
  }
  return "impossible de le lire";
}

}  // namespace

WordList WordList::read(const std::string& path, std::vector<std::string>* spellings) {
  std::vector<std::string> folded;
  try {
    const std::string text = read_text_file(path);
    const std::vector<std::string_view> lines = lines_of(text);
    folded.reserve(lines.size());
    for (std::string_view line : lines) {
      if (auto word = fold_word(line)) folded.push_back(std::move(*word));
      if (spellings && fold_to_ascii(line)) spellings->emplace_back(line);
    }
  } catch (const TextFileError& error) {
    throw WordListError(reason(error.fault()));
  }
  if (folded.empty()) throw EmptyWordList();
  return WordList(std::move(folded));
}

}  // namespace trombal::words
