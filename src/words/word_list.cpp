#include "words/word_list.h"

#include <algorithm>

#include "encoding/composed_accents.h"
#include "encoding/utf8.h"
#include "words/ascii_fold.h"
#include "words/text_lines.h"

namespace trombal::words {

namespace {

// The words sorted, each once. A dictionary comes nearly sorted, and often
// sorted once folded.
void sort_once(std::vector<std::string_view>& words) {
  if (!std::is_sorted(words.begin(), words.end())) std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
}

// A line's word, folded: a hyphenated or elided line (pêle-mêle,
// aujourd'hui, prud’homme) is a word too, its hyphens and apostrophes left
// out (pelemele, aujourdhui), as the folded letters of a drawn word hold
// none.
std::optional<std::string> folded_line(std::string_view line) {
  if (line.find_first_of("-'\xE2") == std::string_view::npos) return fold_any_case(line);
  std::string joined;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '-' || line[i] == '\'') continue;
    if (line.substr(i, 3) == "\u2019") {  // the typographic apostrophe
      i += 2;
      continue;
    }
    joined += line[i];
  }
  return fold_any_case(joined);
}

}  // namespace

WordList::WordList(Sorted, const std::vector<std::string_view>& words) : set_(words.size()) {
  // Each is new to the set, which numbers them in this order.
  set_.insert_all(words);
}

WordList::WordList(std::vector<std::string> folded)
    : WordList(Sorted{}, [&] {
        std::vector<std::string_view> words(folded.begin(), folded.end());
        sort_once(words);
        return words;
      }()) {}

std::vector<std::string_view> WordList::words() const {
  std::vector<std::string_view> words(size());
  for (std::size_t k = 0; k < words.size(); ++k) words[k] = word(k);
  return words;
}

WordList WordList::of_text(std::string text, std::vector<std::string>* spellings) {
  // The folded words one after the other in one buffer, not a string
  // each: freeing a vector of strings twice the size of the text would
  // raise glibc's threshold for handing large blocks back to the system,
  // and the tries built next would then peak some 17 MB higher.
  if (std::string_view(text).starts_with(utf8_byte_order_mark)) text.erase(0, utf8_byte_order_mark.size());
  if (text.find('\xCC') != std::string::npos) text = composed_accents(text);
  std::string folded;
  std::vector<std::size_t> ends;
  std::size_t not_utf8 = 0;
  folded.reserve(text.size());
  for (std::string_view line : lines_of(text)) {
    if (auto word = folded_line(line)) {
      folded += *word;
      ends.push_back(folded.size());
    } else if (!is_utf8(line)) {
      ++not_utf8;
    }
    if (spellings) {
      std::string lowered = lowered_spelling(line);
      if (fold_lower_case(lowered)) spellings->push_back(std::move(lowered));
    }
  }
  // A word the list writes both with a capital and without (German's
  // "Morgen" and "morgen") is one spelling.
  if (spellings) {
    std::sort(spellings->begin(), spellings->end());
    spellings->erase(std::unique(spellings->begin(), spellings->end()), spellings->end());
  }
  std::string().swap(text);
  if (ends.empty()) throw EmptyWordList(not_utf8);
  std::vector<std::string_view> words(ends.size());
  for (std::size_t k = 0, start = 0; k < ends.size(); start = ends[k++])
    words[k] = std::string_view(folded).substr(start, ends[k] - start);
  std::vector<std::size_t>().swap(ends);
  sort_once(words);
  WordList list(Sorted{}, words);
  list.lines_not_utf8_ = not_utf8;
  return list;
}

}  // namespace trombal::words
