#include "words/spoken_rule.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "words/segments.h"
#include "words/spoken_syllables.h"

namespace trombal::words {
namespace {

using Letters = std::vector<FrenchLetter>;

bool is(const Letters& part, std::size_t k, std::string_view lower) { return k < part.size() && part[k].lower == lower; }

bool weak(std::string_view unit) { return unit == "i" || unit == "u" || unit == "y" || unit == "\u00FC"; }

// Which letters sound as vowels: the language's, less the u of qu before a
// vowel (quelle, queso), and, where y begins a syllable before a vowel, a y
// after a vowel too (be-yond, ma-yo).
std::vector<bool> sounding_vowels(const Letters& part, const VowelLetters& vowels) {
  std::vector<bool> vowel = vowels.vowels_of(part);
  for (std::size_t k = 1; k + 1 < part.size(); ++k) {
    if (is(part, k, "u") && part[k - 1].base() == 'q' && vowel[k + 1]) vowel[k] = false;
    if (vowels.y_onset_consonant() && is(part, k, "y") && vowel[k - 1] && vowel[k + 1]) vowel[k] = false;
  }
  return vowel;
}

// The letters of English's endings after a lone e: the consonants before it
// and after it, as written.
struct Ending {
  std::string before;  // the one or two letters before the e
  std::string after;   // the letters after it
};

// Whether the last vowel group of an English word, a lone e after a
// consonant, is said: a final e is not (make), but -le after a consonant is
// (ta-ble); -es only after a hissing sound (hous-es, box-es, wish-es, pag-es);
// -ed only after t or d (want-ed).
bool english_final_e_said(const Ending& ending) {
  const auto last_is = [&](std::string_view letters) {
    return !ending.before.empty() && letters.find(ending.before.back()) != std::string_view::npos;
  };
  const bool le_after_consonant = ending.before.size() == 2 && ending.before.back() == 'l' &&
                                  ending.before.front() != 'l' && !is_vowel_letter(ending.before.front());
  if (ending.after.empty()) return le_after_consonant;
  if (ending.after == "s")
    return le_after_consonant || last_is("sxzcg") || ending.before == "ch" || ending.before == "sh";
  if (ending.after == "d") return last_is("td");
  return true;
}

}  // namespace

SpokenRule SpokenRule::of_language(std::string_view code, VowelLetters vowels) {
  SpokenRule rule;
  if (code == "fr") return rule;
  rule.french_ = false;
  rule.language_ = code;
  rule.vowels_ = std::move(vowels);
  rule.spelling_ = spoken_spelling_of(code);
  for (std::string_view rest = rule.spelling_.one_sound; !rest.empty();) {
    const std::size_t blank = rest.find(' ');
    if (blank != 0) rule.one_sound_.emplace_back(rest.substr(0, blank));
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
  std::stable_sort(rule.one_sound_.begin(), rule.one_sound_.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return rule;
}

int SpokenRule::count(std::string_view word) const {
  if (french_) return spoken_syllable_count(word);
  int total = 0;
  Letters part;
  for (FrenchLetter& letter : french_letters(word)) {
    if (letter.letter() && !letter.apostrophe) {
      part.push_back(std::move(letter));
      continue;
    }
    total += count_part(part);
    part.clear();
  }
  return total + count_part(part);
}

std::vector<SaidVowel> SpokenRule::said_vowels(const Letters& part) const {
  const std::vector<bool> vowel = sounding_vowels(part, vowels_);
  std::vector<SaidVowel> said_vowels;
  for (std::size_t i = 0; i < part.size();) {
    if (!vowel[i]) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < part.size() && vowel[end]) ++end;
    const std::size_t first = said_vowels.size();
    if (french_ || spelling_.group_is_one_syllable) {
      said_vowels.push_back({i, end});
      i = end;
      continue;
    }
    // The group's sounds: its one-sound spellings, longest first, else one
    // letter each. A letter not said glides into the vowel after it (tie-rra,
    // na-tion), or, where glides come after a vowel, into the one before
    // (pai, prai-a).
    std::optional<std::size_t> waiting;  // the first letter gliding into the next vowel said
    bool said_before = false;            // a vowel of the group was said before this one
    for (std::size_t k = i; k < end;) {
      std::size_t length = 1;
      for (const std::string& spelling : one_sound_) {
        std::string joined;
        std::size_t j = k;
        while (j < end && joined.size() < spelling.size()) joined += part[j++].lower;
        if (joined == spelling) {
          length = j - k;
          break;
        }
      }
      const bool glide_i = length == 1 && part[k].lower == "i" && k + 1 < end && k > 0 &&
                           spelling_.i_glides_after.find(part[k - 1].base()) != std::string_view::npos &&
                           spelling_.i_glides_before.find(part[k + 1].base()) != std::string_view::npos;
      // The u that hardens g before a vowel (guerra, guitarra).
      const bool hard_g = length == 1 && part[k].lower == "u" && k > 0 && part[k - 1].base() == 'g' && k + 1 < end;
      const bool is_weak = length == 1 && weak(part[k].lower);
      bool said = !glide_i && !hard_g;
      if (said && is_weak && spelling_.weak_vowels == SpokenSpelling::Glides::either_side) said = false;
      const bool glides_back =
          said && is_weak && spelling_.weak_vowels == SpokenSpelling::Glides::after_vowel && said_before;
      if (glides_back) said = false;
      if (said) {
        said_vowels.push_back({waiting.value_or(k), k + length});
        waiting.reset();
        said_before = true;
      } else if (glides_back && !waiting) {
        said_vowels.back().end = k + length;
      } else if (!waiting) {
        waiting = k;
      }
      k += length;
    }
    // A group of glides alone is one sound; the glides after its last vowel
    // are said with it.
    if (said_vowels.size() == first)
      said_vowels.push_back({i, end});
    else
      said_vowels.back().end = end;
    i = end;
  }
  return said_vowels;
}

int SpokenRule::count_part(const Letters& part) const {
  int count = static_cast<int>(said_vowels(part).size());
  if (!vowels_.silent_final_e() || count <= 1) return count;
  // The word's last vowel group, if it is an e alone after a consonant.
  const std::vector<bool> vowel = sounding_vowels(part, vowels_);
  std::size_t last_group = part.size();
  while (last_group > 0 && !vowel[last_group - 1]) --last_group;
  if (last_group == 0) return count;
  const std::size_t group_end = last_group;
  while (last_group > 0 && vowel[last_group - 1]) --last_group;
  if (group_end != last_group + 1 || part[last_group].lower != "e" || last_group == 0) return count;
  Ending ending;
  for (std::size_t k = last_group >= 2 ? last_group - 2 : 0; k < last_group; ++k)
    if (!vowel[k]) ending.before += part[k].folded;
  for (std::size_t k = last_group + 1; k < part.size(); ++k) ending.after += part[k].folded;
  if (!ending.before.empty() && !english_final_e_said(ending)) --count;
  return count;
}

}  // namespace trombal::words
