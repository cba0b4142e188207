#include "speech/voice_language_reading.h"

#include <vector>

namespace trombal::speech {
namespace {

bool is_code_character(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'; }

// The length of the mark "(xx)" at `at`, or 0 when none starts there.
std::size_t switch_mark_at(std::string_view ipa, std::size_t at) {
  if (ipa[at] != '(') return 0;
  std::size_t end = at + 1;
  while (end < ipa.size() && is_code_character(ipa[end])) ++end;
  return end > at + 1 && end < ipa.size() && ipa[end] == ')' ? end + 1 - at : 0;
}

std::string without_switch_marks(std::string_view ipa) {
  std::string out;
  for (std::size_t at = 0; at < ipa.size();) {
    if (const std::size_t mark = switch_mark_at(ipa, at)) {
      at += mark;
    } else {
      out += ipa[at++];
    }
  }
  return out;
}

// Where each UTF-8 character of `word` begins, and its end last.
std::vector<std::size_t> letter_starts(std::string_view word) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < word.size(); ++i)
    if ((static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(word.size());
  return starts;
}

// The number of letters of the shortest beginning of `word` that `read`
// hands to another language, knowing that the whole word is: doubled, then
// halved down to one letter, as a longer beginning holds what switched a
// shorter one.
std::size_t switching_letters(std::string_view word, const std::vector<std::size_t>& starts, const Reading& read) {
  const auto switches = [&](std::size_t letters) { return has_language_switch(read(word.substr(0, starts[letters]))); };
  std::size_t reads_alone = 0;              // a beginning known to stay in the voice's language
  std::size_t switched = starts.size() - 1;  // one known to switch
  for (std::size_t letters = 1; letters < switched; letters *= 2) {
    if (switches(letters)) {
      switched = letters;
      break;
    }
    reads_alone = letters;
  }
  while (switched - reads_alone > 1) {
    const std::size_t middle = reads_alone + (switched - reads_alone) / 2;
    (switches(middle) ? switched : reads_alone) = middle;
  }
  return switched;
}

// Whether `letters` hold a vowel letter: a, e, i, o, u, y or a letter
// beyond ASCII other than ç (é, à, ô, œ and the like).
bool has_vowel(std::string_view letters) {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char c = static_cast<char>(letters[i] | 0x20);
    if (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y') return true;
    const auto byte = static_cast<unsigned char>(letters[i]);
    if (byte >= 0xC0 && !(byte == 0xC3 && i + 1 < letters.size() && (letters[i + 1] | 0x20) == '\xa7')) return true;
  }
  return false;
}

// Where to cut `word`, whose first `switched` letters are the shortest
// beginning that switches: before the last of them, or further back when
// that leaves a piece without a vowel, which espeak-ng would spell out
// letter by letter ("k" as /ka/).
std::size_t cut_before(std::string_view word, const std::vector<std::size_t>& starts, std::size_t switched,
                       const Reading& read) {
  for (std::size_t letters = switched - 1; letters >= 1; --letters) {
    const std::string_view left = word.substr(0, starts[letters]);
    if (!has_vowel(left)) break;
    if (has_vowel(word.substr(starts[letters])))
      return letters == switched - 1 || !has_language_switch(read(left)) ? starts[letters] : starts[switched - 1];
  }
  return starts[switched - 1];
}

std::string word_in_voice_language(std::string_view word, const Reading& read) {
  std::string ipa;
  while (!word.empty()) {
    const std::string whole = read(word);
    if (!has_language_switch(whole)) return ipa + whole;
    const std::vector<std::size_t> starts = letter_starts(word);
    const std::size_t switched = switching_letters(word, starts, read);
    if (switched == 1) {
      // A letter that switches on its own: its reading, unmarked.
      ipa += without_switch_marks(read(word.substr(0, starts[1])));
      word.remove_prefix(starts[1]);
      continue;
    }
    // The letters before the one that switched stay in the voice's
    // language (the search read them so); the rest is read afresh.
    const std::size_t cut = cut_before(word, starts, switched, read);
    ipa += read(word.substr(0, cut));
    word.remove_prefix(cut);
  }
  return ipa;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool has_language_switch(std::string_view ipa) {
  for (std::size_t at = 0; at < ipa.size(); ++at)
    if (switch_mark_at(ipa, at)) return true;
  return false;
}

std::string read_in_voice_language(std::string_view text, const Reading& read) {
  std::string whole = read(text);
  if (!has_language_switch(whole)) return whole;
  std::string ipa;
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && is_blank(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !is_blank(text[end])) ++end;
    if (end == at) break;
    const std::string word = word_in_voice_language(text.substr(at, end - at), read);
    if (!word.empty()) {
      if (!ipa.empty()) ipa += ' ';
      ipa += word;
    }
    at = end;
  }
  return ipa;
}

}  // namespace trombal::speech
