#pragma once
// How many syllables a reader says: of a written French word by rule, for
// when espeak-ng is not installed, and of an IPA string as espeak-ng writes it.

#include <string_view>

namespace trombal::words {

// The syllables a French reader says of `word` (UTF-8, as written), by
// rule, as espeak-ng says them: each vowel sound of its vowel groups (eau,
// ou, oi, ai... are one; ï, ë begin another; u before a vowel is said apart:
// nu-age, lu-i), less
// - a mute e: final (table, tables), after a vowel (joie, jouée, gaieté),
//   after the g or c that it softens (mangea), and the schwa of an open
//   syllable after a single consonant (sam'di, trist'ment, chant'rai; not
//   vendredi or parlera);
// - the -ent of verbs: every final -ent after a consonant or a vowel, except
//   -ment (parlent, accordent 2, but moment 2);
// - a glide: i, y and ou before another vowel make one syllable with it
//   (lion 1, bien 1, fouet 1), except i after a consonant and l or r (pri-er).
// Its limits: a word list holds far more verb forms than nouns in -ent, so
// the -ent of client, souvent or accident is counted mute and the -ment of
// aiment said; espeak-ng's own exceptions (rien 2) are not known; a word
// espeak-ng reads as English is counted as French. At least 1 for a word
// with a vowel; 0 for one without.
int spoken_syllable_count(std::string_view word);

// The syllables of `ipa`, a pronunciation as espeak-ng writes it in IPA
// (stress marks, length marks, combining tildes): its vowel symbols, each
// one syllable, except that a pair its voices write for one diphthong is
// one (English aɪ, eɪ, oʊ; German ɔø; Dutch œy, ɛɪ, ʌʊ; Portuguese ɐ̃ʊ̃...),
// and some only in the voice's `language` ("it", "en-gb"): Italian ɛi,
// British eə; the table in spoken_syllables.cpp. Language switches such as
// "(en)" are skipped.
int ipa_syllable_count(std::string_view ipa, std::string_view language);

}  // namespace trombal::words
