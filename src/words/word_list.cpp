#include "words/word_list.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "encoding/composed_accents.h"
#include "encoding/utf8.h"
#include "words/ascii_fold.h"
#include "words/side_by_side.h"
#include "words/text_lines.h"

namespace trombal::words {

namespace {

// Texts of this many bytes and more are read in shares side by side, and
// their words sorted so: a list of a few hundred kilobytes is read at once.
constexpr std::size_t bytes_per_share = 256 * 1024;
constexpr std::size_t views_per_share = 32 * 1024;

// The bucket of a view by its two bytes from `depth`, in their order: a
// shorter view comes before the longer ones it begins.
std::size_t two_bytes(std::string_view view, std::size_t depth) {
  const auto byte = [&](std::size_t k) {
    return k < view.size() ? std::size_t{static_cast<unsigned char>(view[k])} + 1 : 0;
  };
  return byte(depth) * 257 + byte(depth + 1);
}

// Sorts views that share their first `depth` bytes: a few at once, more
// spread in buckets by their next two bytes, the buckets sorted side by
// side in shares of about the same number of views. A bucket that holds a
// list's common start (Polish "nie") is spread again.
void sort_views(std::span<std::string_view> views, std::size_t depth) {
  if (views.size() < 4 * views_per_share) {
    std::sort(views.begin(), views.end(),
              [depth](std::string_view a, std::string_view b) { return a.substr(depth) < b.substr(depth); });
    return;
  }
  constexpr std::size_t buckets = 257 * 257;
  std::vector<std::size_t> starts(buckets + 1, 0);
  for (std::string_view view : views) ++starts[two_bytes(view, depth) + 1];
  for (std::size_t b = 1; b <= buckets; ++b) starts[b] += starts[b - 1];
  {
    std::vector<std::string_view> spread(views.size());
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (std::string_view view : views) spread[next[two_bytes(view, depth)]++] = view;
    std::copy(spread.begin(), spread.end(), views.begin());
  }
  // A bucket whose views end within the two bytes holds one view, repeated.
  std::vector<std::size_t> bounds{0};
  for (std::size_t b = 1; b <= buckets; ++b)
    if (starts[b] - starts[bounds.back()] >= views_per_share || b == buckets) bounds.push_back(b);
  run_side_by_side(bounds.size() - 1, [&](std::size_t share) {
    for (std::size_t b = bounds[share]; b < bounds[share + 1]; ++b)
      if (b % 257 != 0) sort_views(views.subspan(starts[b], starts[b + 1] - starts[b]), depth + 2);
  });
}

// The views sorted and each kept once: a dictionary comes nearly sorted, and
// often sorted once folded.
void sort_once(std::vector<std::string_view>& words) {
  if (!std::is_sorted(words.begin(), words.end())) sort_views(words, 0);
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

namespace {

// Words one after the other in one buffer, not a string each: freeing a
// vector of millions of strings would raise glibc's threshold for handing
// large blocks back to the system, and the tries built next would then peak
// higher.
struct PackedWords {
  std::string text;
  std::vector<std::uint32_t> ends;

  void add(std::string_view word) {
    text += word;
    ends.push_back(static_cast<std::uint32_t>(text.size()));
  }
  void add_views(std::vector<std::string_view>& views) const {
    for (std::size_t k = 0, start = 0; k < ends.size(); start = ends[k++])
      views.push_back(std::string_view(text).substr(start, ends[k] - start));
  }
};

// What one share of a list's lines gives.
struct ListShare {
  PackedWords folded;
  PackedWords spellings;
  std::size_t not_utf8 = 0;
};

void read_share(std::string_view text, bool with_spellings, ListShare& share) {
  share.folded.text.reserve(text.size());
  if (with_spellings) share.spellings.text.reserve(text.size());
  for (std::string_view line : lines_of(text)) {
    std::optional<std::string> folded;
    if (with_spellings && line.find_first_of("-'\xE2") == std::string_view::npos) {
      // The spelling's fold is the line's: one lowering serves both.
      std::string lowered = lowered_spelling(line);
      folded = fold_lower_case(lowered);
      if (folded) share.spellings.add(lowered);
    } else {
      // A hyphen or an apostrophe is no letter of a spelling: the line is
      // a word of the list only.
      folded = folded_line(line);
    }
    if (folded)
      share.folded.add(*folded);
    else if (!is_utf8(line))
      ++share.not_utf8;
  }
}

// The text cut in about `count` pieces, each at the start of a line.
std::vector<std::string_view> pieces_of(std::string_view text, std::size_t count) {
  std::vector<std::string_view> pieces;
  for (std::size_t k = 1, begin = 0; begin < text.size(); ++k) {
    std::size_t end = k < count ? text.find('\n', std::max(begin, text.size() * k / count)) : std::string_view::npos;
    end = end == std::string_view::npos ? text.size() : end + 1;
    pieces.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  return pieces;
}

// The spellings of the shares, sorted, each once, after those already in
// `spellings`: a word the list writes both with a capital and without
// (German's "Morgen" and "morgen") is one spelling.
void sorted_spellings(std::vector<ListShare>& shares, std::size_t count, std::vector<std::string>& spellings) {
  std::vector<std::string_view> spelt(spellings.begin(), spellings.end());
  spelt.reserve(spelt.size() + count);
  for (ListShare& share : shares) {
    share.spellings.add_views(spelt);
    std::vector<std::uint32_t>().swap(share.spellings.ends);
  }
  sort_once(spelt);
  std::vector<std::string> sorted(spelt.begin(), spelt.end());
  spellings.swap(sorted);
  for (ListShare& share : shares) std::string().swap(share.spellings.text);
}

}  // namespace

WordList WordList::of_text(std::string text, std::vector<std::string>* spellings) {
  if (std::string_view(text).starts_with(utf8_byte_order_mark)) text.erase(0, utf8_byte_order_mark.size());
  if (text.find('\xCC') != std::string::npos) text = composed_accents(text);
  // A large list is read in shares side by side, each into buffers of its
  // own; the words of all are then sorted together.
  const std::vector<std::string_view> pieces =
      pieces_of(text, std::clamp<std::size_t>(text.size() / bytes_per_share, 1, worker_count()));
  std::vector<ListShare> shares(pieces.size());
  run_side_by_side(pieces.size(), [&](std::size_t k) { read_share(pieces[k], spellings != nullptr, shares[k]); });
  std::string().swap(text);

  std::size_t not_utf8 = 0;
  std::size_t folded_count = 0;
  std::size_t spelt_count = 0;
  for (const ListShare& share : shares) {
    not_utf8 += share.not_utf8;
    folded_count += share.folded.ends.size();
    spelt_count += share.spellings.ends.size();
  }
  if (folded_count == 0) throw EmptyWordList(not_utf8);
  // The spellings are sorted beside the folded words, which then fill the set.
  std::optional<WordList> list;
  run_side_by_side(2, [&](std::size_t job) {
    if (job == 1) {
      if (spellings) sorted_spellings(shares, spelt_count, *spellings);
      return;
    }
    std::vector<std::string_view> words;
    words.reserve(folded_count);
    for (ListShare& share : shares) {
      share.folded.add_views(words);
      std::vector<std::uint32_t>().swap(share.folded.ends);
    }
    sort_once(words);
    list.emplace(WordList(Sorted{}, words));
  });
  list->lines_not_utf8_ = not_utf8;
  return std::move(*list);
}

}  // namespace trombal::words
