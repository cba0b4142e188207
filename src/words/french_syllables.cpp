#include "words/french_syllables.h"

#include <cstddef>
#include <string>

#include "words/french_letters.h"

namespace trombal::words {
namespace {

// The letters of one part of a word (between hyphens, spaces...), with the
// apostrophes it holds.
struct Part {
  std::vector<const FrenchLetter*> letters;  // apostrophes included
  std::vector<bool> vowel;                   // per entry: a vowel of a nucleus
};

// Whether the letter at `i` of `part` is a vowel of the syllable rules: the
// vowel letters, less the u of qu, which is written for the consonant.
bool counts_as_vowel(const Part& part, std::size_t i) {
  const FrenchLetter& letter = *part.letters[i];
  if (!letter.vowel) return false;
  if (letter.base() == 'u' && !letter.accented && i > 0 && !part.letters[i - 1]->apostrophe &&
      part.letters[i - 1]->base() == 'q')
    return false;
  return true;
}

// Whether the vowel at `i` begins a nucleus of its own although the vowel
// before it, at `i - 1`, ends another: a hiatus that spelling shows.
bool begins_hiatus(const Part& part, std::size_t i) {
  const FrenchLetter& letter = *part.letters[i];
  const FrenchLetter& before = *part.letters[i - 1];
  if (letter.diaeresis) {
    // The diaeresis of aiguë and ambiguïté says that the u before it is
    // heard, not that a new syllable begins.
    const bool u_after_g_or_q =
        before.base() == 'u' && i >= 2 && (part.letters[i - 2]->base() == 'g' || part.letters[i - 2]->base() == 'q');
    return !u_after_g_or_q;
  }
  // pé-ri-ur-bain: iu is no vowel group of French, but the Latin -ium of
  // calcium and podium is said as one syllable.
  const std::string& x = before.folded;
  const std::string& y = letter.folded;
  if (x == "i" && y == "u" && !before.accented && !letter.accented) {
    const bool latin_ium = i + 2 == part.letters.size() && part.letters[i + 1]->base() == 'm';
    return !latin_ium;
  }
  return false;
}

// A consonant of a cluster between two nuclei, with the letter it makes one
// sound with (ch, ph, th, gn, qu...).
struct Unit {
  std::size_t first = 0;  // index in the part
  std::size_t last = 0;
  std::string spelling;   // folded letters
  bool after_apostrophe = false;
};

// Whether h makes one consonant with the letter before it: ch, ph, th, rh,
// sh, gh, kh, dh (bouddha), but not nh, mh, lh or xh, where h begins the
// next syllable (bon-heur, mal-heur, ex-hi-ber).
bool joins_h(char before) {
  return before != 'n' && before != 'm' && before != 'l' && before != 'x';
}

std::vector<Unit> units_of(const Part& part, std::size_t from, std::size_t to) {
  std::vector<Unit> units;
  bool apostrophe = false;
  for (std::size_t i = from; i < to; ++i) {
    if (part.letters[i]->apostrophe) {
      apostrophe = true;
      continue;
    }
    const std::string& folded = part.letters[i]->folded;
    const bool previous_adjacent = !units.empty() && units.back().last + 1 == i;
    if (previous_adjacent && units.back().spelling.size() == 1) {
      const char before = units.back().spelling[0];
      const char c = folded[0];
      if ((c == 'h' && joins_h(before)) || (before == 'g' && c == 'n') || (before == 'q' && c == 'u')) {
        units.back().last = i;
        units.back().spelling += folded;
        continue;
      }
    }
    units.push_back(Unit{i, i, folded, apostrophe});
    apostrophe = false;
  }
  return units;
}

// Whether two consonants begin a syllable together: an obstruent and l or
// r (bl, br, cl, cr, dr, fl, fr, gl, gr, pl, pr, tr, vr; chr, phl, thr).
bool is_onset_pair(const Unit& first, const Unit& second) {
  if (second.spelling != "l" && second.spelling != "r") return false;
  const std::string& s = first.spelling;
  if (s == "ch" || s == "ph" || s == "th") return true;
  if (s.size() != 1) return false;
  switch (s[0]) {
    case 'b': case 'c': case 'f': case 'g': case 'k': case 'p': return true;
    case 'd': case 't': case 'v': return second.spelling == "r";
    default: return false;
  }
}

// The index of the unit that begins the onset of the next syllable, among
// the units of one cluster between two nuclei.
std::size_t onset_start(const std::vector<Unit>& units) {
  std::size_t elided = units.size();
  for (std::size_t k = 0; k < units.size(); ++k)
    if (units[k].after_apostrophe) elided = k;
  // The consonants of an elision (d', qu', tr') begin the syllable after it.
  std::size_t last = units.size() - 1;
  if (elided != units.size() && elided > 0) last = elided - 1;
  if (last > 0 && is_onset_pair(units[last - 1], units[last])) return last - 1;
  return last;
}

void cut_part(std::string_view word, const Part& part, std::vector<std::string_view>& syllables) {
  const std::size_t n = part.letters.size();
  const std::size_t part_begin = part.letters.front()->begin;
  const std::size_t part_end = part.letters.back()->begin + part.letters.back()->size;
  // Nuclei as [first, last] index pairs.
  std::vector<std::pair<std::size_t, std::size_t>> nuclei;
  for (std::size_t i = 0; i < n; ++i) {
    if (!part.vowel[i]) continue;
    const bool continues = !nuclei.empty() && nuclei.back().second + 1 == i && !begins_hiatus(part, i);
    if (continues)
      nuclei.back().second = i;
    else
      nuclei.emplace_back(i, i);
  }
  if (nuclei.empty()) {
    syllables.push_back(word.substr(part_begin, part_end - part_begin));
    return;
  }
  std::size_t syllable_begin = part_begin;
  for (std::size_t k = 0; k + 1 < nuclei.size(); ++k) {
    const std::size_t from = nuclei[k].second + 1;
    const std::size_t to = nuclei[k + 1].first;
    const std::vector<Unit> units = units_of(part, from, to);
    // A lone x between two vowels writes two consonants (ks, gz) that the
    // syllables share, so that no written cut falls there: exa-men, taxi.
    if (units.size() == 1 && units.front().spelling == "x") continue;
    std::size_t boundary = part.letters[to]->begin;
    if (!units.empty()) boundary = part.letters[units[onset_start(units)].first]->begin;
    syllables.push_back(word.substr(syllable_begin, boundary - syllable_begin));
    syllable_begin = boundary;
  }
  syllables.push_back(word.substr(syllable_begin, part_end - syllable_begin));
}

}  // namespace

std::vector<std::string_view> french_syllables(std::string_view word) {
  const std::vector<FrenchLetter> letters = french_letters(word);
  std::vector<std::string_view> syllables;
  Part part;
  const auto flush = [&] {
    if (!part.letters.empty()) {
      part.vowel.resize(part.letters.size());
      for (std::size_t i = 0; i < part.letters.size(); ++i)
        part.vowel[i] = counts_as_vowel(part, i);
      cut_part(word, part, syllables);
    }
    part = Part{};
  };
  for (const FrenchLetter& letter : letters) {
    if (!letter.letter() && !letter.apostrophe) {
      flush();
      continue;
    }
    part.letters.push_back(&letter);
  }
  flush();
  return syllables;
}

}  // namespace trombal::words
