#include "words/syllabifier.h"

#include <algorithm>

#include "words/french_letters.h"
#include "words/french_syllables.h"
#include "words/spoken_syllables.h"

namespace trombal::words {
namespace {

// Whether letters [from, end) are an e alone, with nothing after it or an
// s or a d: "gate", "gates", "named".
bool silent_ending(const std::vector<FrenchLetter>& letters, std::size_t from) {
  if (from >= letters.size() || letters[from].lower != "e") return false;
  if (from + 1 == letters.size()) return true;
  return from + 2 == letters.size() && (letters[from + 1].lower == "s" || letters[from + 1].lower == "d");
}

// Cuts a piece between the vowel sounds `rule` hears in it: before the one
// consonant between two, after the first of two or more, and between two
// vowels said apart; a silent final e of the word (after a consonant, as
// the rule has it) stays with the syllable before. Nothing is cut across
// a hyphen or an apostrophe.
void cut_between_vowels(std::string_view piece, bool word_end, const SpokenRule& rule,
                        std::vector<std::string>& syllables) {
  const std::vector<FrenchLetter> letters = french_letters(piece);
  const std::vector<SaidVowel> vowels = rule.said_vowels(letters);
  std::size_t piece_begin = 0;  // in letters
  for (std::size_t v = 1; v < vowels.size(); ++v) {
    const std::size_t end = vowels[v - 1].end;
    const std::size_t next = vowels[v].begin;
    if (word_end && next > end && rule.vowels().silent_final_e() && silent_ending(letters, next)) break;
    const std::size_t cut = next == end ? next : next - end == 1 ? end : end + 1;
    bool letters_only = true;
    for (std::size_t j = end; j < next; ++j) letters_only = letters_only && letters[j].letter();
    if (!letters_only) continue;
    syllables.emplace_back(piece.substr(letters[piece_begin].begin, letters[cut].begin - letters[piece_begin].begin));
    piece_begin = cut;
  }
  syllables.emplace_back(piece.substr(letters[piece_begin].begin));
}

// Joins the pieces the patterns cut inside one vowel sound of `rule`
// (I-de-e for Idee, whose ee is one; Catalan's glides): the sound is one
// syllable's.
std::vector<std::string> joined_inside_vowels(std::string_view word, std::vector<std::string> pieces,
                                              const SpokenRule& rule) {
  const std::vector<FrenchLetter> letters = french_letters(word);
  std::vector<std::size_t> inside;  // byte offsets strictly inside a vowel sound
  for (const SaidVowel& vowel : rule.said_vowels(letters))
    for (std::size_t k = vowel.begin + 1; k < vowel.end; ++k) inside.push_back(letters[k].begin);
  std::vector<std::string> joined;
  std::size_t offset = 0;
  for (std::string& piece : pieces) {
    if (!joined.empty() && std::find(inside.begin(), inside.end(), offset) != inside.end())
      joined.back() += piece;
    else
      joined.push_back(piece);
    offset += piece.size();
  }
  return joined;
}

// Joins each syllable without a vowel letter to the one before it, or, at
// the word's start, to the one after it: Stadt-mau-er, not Stadt-mau-e-r.
void join_vowelless(const VowelLetters& vowels, std::vector<std::string>& syllables) {
  std::vector<std::string> joined;
  bool carry = false;  // the last of `joined` has no vowel yet
  for (std::string& syllable : syllables) {
    const std::vector<bool> vowel = vowels.vowels_of(french_letters(syllable));
    const bool has_vowel = std::find(vowel.begin(), vowel.end(), true) != vowel.end();
    if (!joined.empty() && (carry || !has_vowel)) {
      joined.back() += syllable;
      carry = carry && !has_vowel;
    } else {
      joined.push_back(std::move(syllable));
      carry = !has_vowel;
    }
  }
  syllables = std::move(joined);
}

}  // namespace

Syllabifier Syllabifier::french() { return Syllabifier(nullptr, std::nullopt); }

Syllabifier Syllabifier::by_patterns(const Hyphenator& patterns) { return Syllabifier(&patterns, std::nullopt); }

Syllabifier Syllabifier::by_patterns(const Hyphenator& patterns, SpokenRule rule) {
  return Syllabifier(&patterns, std::move(rule));
}

std::vector<std::string> Syllabifier::cut(std::string_view word) const {
  std::vector<std::string> syllables;
  if (patterns_ && !rule_) return patterns_->cut(word);
  if (patterns_) {
    const std::vector<std::string> cut_by_patterns = rule_->knows_vowel_sounds()
                                                          ? joined_inside_vowels(word, patterns_->cut(word), *rule_)
                                                          : patterns_->cut(word);
    for (std::size_t k = 0; k < cut_by_patterns.size(); ++k) {
      if (cut_by_patterns[k].empty()) continue;
      cut_between_vowels(cut_by_patterns[k], k + 1 == cut_by_patterns.size(), *rule_, syllables);
    }
    join_vowelless(vowels_, syllables);
    return syllables;
  }
  for (const std::string_view syllable : french_syllables(word)) syllables.emplace_back(syllable);
  return syllables;
}

std::optional<int> Syllabifier::spoken_syllables(std::string_view word) const {
  if (patterns_) return std::nullopt;
  return spoken_syllable_count(word);
}

}  // namespace trombal::words
