#include "words/spoken_syllables.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "words/french_letters.h"

namespace trombal::words {
namespace {

using Letters = std::vector<const FrenchLetter*>;

bool is(const FrenchLetter* letter, std::string_view lower) { return letter != nullptr && letter->lower == lower; }

// The vowel letters French writes for one sound (longest first).
constexpr std::array one_sound{
    std::string_view{"ao\u00FB"}, std::string_view{"eau"}, std::string_view{"\u0153u"}, std::string_view{"oeu"}, std::string_view{"ou"},
    std::string_view{"o\u00FB"}, std::string_view{"o\u00F9"}, std::string_view{"au"}, std::string_view{"ai"},
    std::string_view{"a\u00EE"}, std::string_view{"ei"}, std::string_view{"e\u00EE"}, std::string_view{"ey"},
    std::string_view{"oy"}, std::string_view{"eu"}, std::string_view{"e\u00FB"},
    std::string_view{"oi"}, std::string_view{"o\u00EE"}, std::string_view{"oo"},
    std::string_view{"ee"}, std::string_view{"ae"},
};

// One vowel sound's letters within a vowel group.
struct Sound {
  std::string spelling;  // lower case, accents kept
  std::size_t last = 0;  // index in the part of its last letter
};

// A consonant letter of the part, by index: 0 where there is none.
char consonant_at(const Letters& part, std::ptrdiff_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= part.size()) return '\0';
  return part[static_cast<std::size_t>(i)]->base();
}

bool is_obstruent(char c) {
  return c == 'b' || c == 'c' || c == 'd' || c == 'f' || c == 'g' || c == 'k' || c == 'p' || c == 't' || c == 'v';
}

// Whether the letters that sound as vowels in this part: the vowel letters,
// less the u of qu and the u that hardens g before a vowel (guerre, guide,
// arguâmes; not aiguë, ambiguïté), and less the y that is a consonant before a vowel
// at the start or between two vowels (yeux, crayon), which closes the
// vowel before it as an i would.
std::vector<bool> sounding_vowels(const Letters& part) {
  std::vector<bool> vowel(part.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    const FrenchLetter& letter = *part[i];
    vowel[i] = letter.vowel;
    if (!letter.vowel) continue;
    const FrenchLetter* before = i > 0 ? part[i - 1] : nullptr;
    const FrenchLetter* after = i + 1 < part.size() ? part[i + 1] : nullptr;
    if (is(&letter, "u") && before && before->base() == 'q') vowel[i] = false;
    if (is(&letter, "u") && before && before->base() == 'g' && after && after->vowel && !after->diaeresis)
      vowel[i] = false;
    if (is(&letter, "y") && after && after->vowel && (!before || before->vowel)) vowel[i] = false;
  }
  return vowel;
}

// The vowel sounds of the group of vowel letters [first, last].
std::vector<Sound> sounds_of(const Letters& part, std::size_t first, std::size_t last) {
  std::vector<Sound> sounds;
  for (std::size_t i = first; i <= last;) {
    std::size_t length = 1;
    for (std::string_view spelling : one_sound) {
      std::string joined;
      std::size_t k = i;
      while (k <= last && joined.size() < spelling.size()) joined += part[k++]->lower;
      if (joined == spelling) {
        length = k - i;
        break;
      }
    }
    Sound sound;
    for (std::size_t k = i; k < i + length; ++k) sound.spelling += part[k]->lower;
    sound.last = i + length - 1;
    sounds.push_back(sound);
    i += length;
  }
  return sounds;
}

// Whether the consonant letters from `from` to the part's end are only s,
// nt or nothing: the endings after which a final e is not said.
bool only_silent_ending(const Letters& part, std::size_t from) {
  std::string rest;
  for (std::size_t i = from; i < part.size(); ++i) rest += part[i]->folded;
  return rest.empty() || rest == "s" || rest == "nt";
}

// Whether the -ent after `e_index` ends a verb, said without it (ils
// parlent), and not a noun or adverb whose -ent is said (moment).
bool verb_ent(const Letters& part, std::size_t e_index) {
  if (e_index == 0) return false;
  const char before = part[e_index - 1]->base();
  // -ment is mostly said (moment, rapidement); the verbs ending so (aiment)
  // are fewer, while the -ent of a word list's other words is mostly a
  // verb's (parlent, accordent; not souvent, accident).
  return before != 'm';
}

// The consonant sounds written by the letters [from, to) between two vowel
// groups: a doubled letter, ch, ph, th, gn, qu and gu are one sound each, x
// two, and the n or m that nasalises the vowel before it none (chanterai).
int consonant_sounds(const Letters& part, std::size_t from, std::size_t to) {
  int sounds = 0;
  for (std::size_t i = from; i < to; ++i) {
    const char c = part[i]->base();
    const char before = i > from ? part[i - 1]->base() : '\0';
    const char after = i + 1 < to ? part[i + 1]->base() : '\0';
    if (i == from && (c == 'n' || c == 'm') && after != '\0' && after != c && after != 'h') continue;
    if (c == before) continue;
    if (c == 'h' && (before == 'c' || before == 'p' || before == 't' || before == 'r' || before == 's')) continue;
    if ((c == 'n' && before == 'g') || (c == 'u' && (before == 'q' || before == 'g'))) continue;
    sounds += c == 'x' ? 2 : 1;
  }
  return sounds;
}

// Whether the letters [from, to) write one consonant: a letter, or ch, ph,
// th, gn, qu, gu.
bool one_consonant(const Letters& part, std::size_t from, std::size_t to) {
  if (to - from == 1) return part[from]->base() != 'x';
  if (to - from != 2) return false;
  const char first = part[from]->base();
  const char second = part[from + 1]->base();
  return (second == 'h' && (first == 'c' || first == 'p' || first == 't')) || (first == 'g' && second == 'n') ||
         (second == 'u' && (first == 'q' || first == 'g'));
}

// Whether the e alone at `e_index`, between vowel groups, is a schwa French
// drops: in an open syllable (one consonant after it, then a vowel that is
// no glide), not in the first syllable, after a single consonant sound or
// after s or p and a stop (samedi, tristement, marcherons, optera; but
// vendredi, appartement, parlera, débonderions).
bool dropped_schwa(const Letters& part, const std::vector<bool>& vowel, std::size_t previous_group_end,
                   std::size_t e_index) {
  std::size_t next = e_index + 1;
  while (next < part.size() && !vowel[next]) ++next;
  if (next == part.size() || !one_consonant(part, e_index + 1, next)) return false;
  const bool glide_after = (part[next]->lower == "i" || part[next]->lower == "y") && next + 1 < part.size() &&
                           vowel[next + 1] && !(part[next + 1]->lower == "e" && only_silent_ending(part, next + 2));
  if (glide_after) return false;
  const int before = consonant_sounds(part, previous_group_end + 1, e_index);
  if (e_index >= 2 && part[e_index - 2]->base() == 'g' && part[e_index - 1]->base() == 'n') return false;
  if (before == 1) return true;
  if (before == 2 && e_index >= 2) {
    const char first = part[e_index - 2]->base();
    const char second = part[e_index - 1]->base();
    return ((first == 's' || first == 'p' || first == 'c') && (second == 't' || second == 'p' || second == 'c')) ||
           (first == 'c' && second == 'h');
  }
  return false;
}

int count_part(const Letters& part) {
  const std::vector<bool> vowel = sounding_vowels(part);
  int count = 0;
  int groups = 0;
  bool final_mute_e = false;
  std::size_t previous_group_end = 0;
  for (std::size_t i = 0; i < part.size();) {
    if (!vowel[i]) {
      ++i;
      continue;
    }
    std::size_t last = i;
    while (last + 1 < part.size() && vowel[last + 1]) ++last;
    const std::vector<Sound> sounds = sounds_of(part, i, last);
    // Consonant + l or r before the group: its i is said apart (cri-er).
    const bool after_cluster =
        i >= 2 && (consonant_at(part, static_cast<std::ptrdiff_t>(i) - 1) == 'l' ||
                   consonant_at(part, static_cast<std::ptrdiff_t>(i) - 1) == 'r') &&
        is_obstruent(consonant_at(part, static_cast<std::ptrdiff_t>(i) - 2)) && !vowel[i - 2];
    const bool lone_e = sounds.size() == 1 && sounds.front().spelling == "e";
    if (lone_e && groups > 0 && dropped_schwa(part, vowel, previous_group_end, i)) {
      ++groups;
      previous_group_end = last;
      i = last + 1;
      continue;
    }
    ++groups;
    // Which sounds of the group are not said: a mute e after another vowel
    // sound (joie, jouée, dévouement, gaieté; said before a closing consonant
    // as in duel, fouet, bien), the e that softens g or c (mangea, geôle),
    // the i of il and ill after a vowel (œil, feuille).
    std::vector<bool> mute(sounds.size());
    for (std::size_t s = 0; s < sounds.size(); ++s) {
      const Sound& sound = sounds[s];
      const std::size_t next = sound.last + 1;
      if (s > 0 && (sound.spelling == "e" || (sound.spelling == "\u00EB" && sounds[s - 1].spelling == "u"))) {
        const bool open = next + 1 < part.size() && !vowel[next] && vowel[next + 1] && part[next]->base() != 'x';
        mute[s] = only_silent_ending(part, next) || open;
      }
      if (s == 0 && s + 1 < sounds.size() && sound.spelling == "e" && i > 0 &&
          (part[i - 1]->base() == 'g' || part[i - 1]->base() == 'c'))
        mute[s] = true;
      if (s > 0 && s + 1 == sounds.size() && sound.spelling == "i" && sounds[s - 1].spelling != "u" &&
          next < part.size() && part[next]->base() == 'l')
        mute[s] = true;
    }
    for (std::size_t s = 0; s < sounds.size(); ++s) {
      if (mute[s]) continue;
      const Sound& sound = sounds[s];
      std::size_t following = s + 1;
      while (following < sounds.size() && mute[following]) ++following;
      // A glide before the next said sound: i and y (lion, bien), ou (fouet,
      // trouer); not u, which French says apart (nu-age, lu-i).
      const bool glide = ((sound.spelling == "i" || sound.spelling == "y") && !after_cluster) || sound.spelling == "ou";
      if (glide && following < sounds.size()) continue;
      ++count;
    }
    // The y between u and a vowel is said as i and y (essuyer, tuyau).
    if (last + 2 < part.size() && part[last]->lower == "u" && part[last + 1]->lower == "y" && vowel[last + 2]) ++count;
    previous_group_end = last;
    i = last + 1;
    if (lone_e && !part[last]->accented && last >= 1 && !vowel[last - 1]) {
      const bool ends = only_silent_ending(part, i);
      const bool ent = ends && i < part.size() && part[i]->base() == 'n';
      final_mute_e = ends && (!ent || verb_ent(part, last));
    } else {
      final_mute_e = false;
    }
  }
  if (final_mute_e && count > 1) --count;
  if (count == 0 && groups > 0) count = 1;
  return count;
}

// The pairs of vowel symbols espeak-ng writes for one vowel sound, a
// diphthong, each one syllable, as its voices write them (a length mark or
// the tilde of a nasal may sit between the two), with the languages whose
// voices write the pair for one sound, where another says it as two
// (French pays pɛi, gréement eə). A long vowel before ɪ or ʊ is two
// syllables (being, Anziehung, Bedouin), and so is a glide after a
// diphthong (blowing, Befreiung); so is Portuguese iʊ, which writes -io
// (rio) far more often than -iu.
struct Diphthong {
  std::string_view pair;
  std::string_view languages;  // the codes, blanks between them; empty for every voice
};

constexpr std::array diphthongs{
    // English price, mouth, face, goat (American and British), choice; and
    // British square and cure.
    Diphthong{"a\u026A", ""}, Diphthong{"a\u028A", ""}, Diphthong{"e\u026A", ""}, Diphthong{"o\u028A", ""},
    Diphthong{"\u0259\u028A", ""}, Diphthong{"\u0254\u026A", ""}, Diphthong{"e\u0259", "en"},
    Diphthong{"\u028A\u0259", "en"},
    // German eu, äu.
    Diphthong{"\u0254\u00F8", ""}, Diphthong{"\u0254\u028F", ""},
    // Dutch ei and ij, ui, ou and au, uw, eeuw.
    Diphthong{"\u025B\u026A", ""}, Diphthong{"\u0153y", ""}, Diphthong{"\u028C\u028A", ""},
    Diphthong{"y\u028A", ""}, Diphthong{"e\u028A", ""},
    // Italian -ei, and the stressed -ai of its futures (abbinerai).
    Diphthong{"\u025Bi", "it"}, Diphthong{"a\u02D0\u026A", "it"},
    // Spanish and Portuguese oi; Portuguese and Catalan au, éu, ão, -ães, mãe.
    Diphthong{"o\u026A", ""}, Diphthong{"\u0250\u028A", ""}, Diphthong{"\u025B\u028A", ""},
    Diphthong{"\u0250\u0303\u028A", ""}, Diphthong{"\u0250\u0303\u0268", ""}, Diphthong{"\u0250\u0303y", ""},
};

// Whether `code` ("en-gb") is one of `languages` ("en it"), by its whole
// code or the part before its hyphen.
bool among(std::string_view code, std::string_view languages) {
  if (languages.empty()) return true;
  const std::string_view base = code.substr(0, code.find('-'));
  for (std::string_view rest = languages; !rest.empty();) {
    const std::size_t blank = rest.find(' ');
    const std::string_view one = rest.substr(0, blank);
    if (one == code || one == base) return true;
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
  return false;
}

}  // namespace

int spoken_syllable_count(std::string_view word) {
  const std::vector<FrenchLetter> letters = french_letters(word);
  int total = 0;
  Letters part;
  const auto flush = [&] {
    if (!part.empty()) total += count_part(part);
    part.clear();
  };
  for (const FrenchLetter& letter : letters) {
    if (!letter.letter() || letter.apostrophe) {
      flush();
      continue;
    }
    part.push_back(&letter);
  }
  flush();
  return total;
}

int ipa_syllable_count(std::string_view ipa, std::string_view language) {
  // The vowel symbols of IPA that espeak-ng writes, as UTF-8.
  static constexpr std::array vowels{
      std::string_view{"a"}, std::string_view{"e"}, std::string_view{"i"}, std::string_view{"o"},
      std::string_view{"u"}, std::string_view{"y"}, std::string_view{"\u00E6"}, std::string_view{"\u00F8"},
      std::string_view{"\u0153"}, std::string_view{"\u0250"}, std::string_view{"\u0251"}, std::string_view{"\u0252"},
      std::string_view{"\u0254"}, std::string_view{"\u0258"}, std::string_view{"\u0259"}, std::string_view{"\u025A"},
      std::string_view{"\u025B"}, std::string_view{"\u025C"}, std::string_view{"\u025D"}, std::string_view{"\u025E"},
      std::string_view{"\u0264"}, std::string_view{"\u0268"}, std::string_view{"\u026A"}, std::string_view{"\u026F"},
      std::string_view{"\u0275"}, std::string_view{"\u0276"}, std::string_view{"\u0289"}, std::string_view{"\u028A"},
      std::string_view{"\u028C"}, std::string_view{"\u028F"}, std::string_view{"\u1D7B"},
  };
  int count = 0;
  bool in_switch = false;
  for (std::size_t at = 0; at < ipa.size();) {
    if (ipa[at] == '(') in_switch = true;
    if (in_switch) {
      if (ipa[at] == ')') in_switch = false;
      ++at;
      continue;
    }
    std::string_view vowel;
    for (std::string_view v : vowels)
      if (ipa.substr(at, v.size()) == v) vowel = v;
    if (vowel.empty()) {
      // A consonant or a mark (length, stress, a tilde): no syllable.
      const auto byte = static_cast<unsigned char>(ipa[at]);
      at += byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
      continue;
    }
    for (const Diphthong& diphthong : diphthongs)
      if (ipa.substr(at, diphthong.pair.size()) == diphthong.pair && among(language, diphthong.languages))
        vowel = diphthong.pair;
    ++count;
    at += vowel.size();
  }
  return count;
}

}  // namespace trombal::words
