#pragma once
// How many syllables a reader says: of a written French word by rule, for
// when espeak-ng is not installed, and of an IPA string as espeak-ng writes it.

#include <string_view>

namespace trombal::words {

// The syllables a French reader says of `word` (UTF-8, as written), by rule:
// each vowel sound of its vowel groups (eau, ou, oi, ai... are one; ï, ë
// begin another), less
// - a mute e: final (table, tables), after a vowel (joie, jouée), after the
//   g that it softens (mangea), and the -ent of verbs, told from the -ent
//   that is said by the letters before it (parlent, but moment, souvent);
// - a glide: i, u, ou and y before another vowel make one syllable with it
//   (lion 1, nuage 2, fouet 1, payer 2), except after a consonant and l or r,
//   where French says them apart (cri-er, clou-er, cru-el).
// Its limits: the -ent of a verb whose spelling a noun shares (ils
// président, le président) is counted as the noun's; a hiatus within a
// prefix (ré-u-nir) or an i said apart after a single consonant (li-on in
// careful speech) follows the glide rule. At least 1 for a word with a
// vowel; 0 for one without.
int spoken_syllable_count(std::string_view word);

// The syllables of `ipa`, a pronunciation as espeak-ng writes it in IPA
// (stress marks, length marks, combining tildes): its vowel symbols, each
// one syllable, except the second of the diphthongs English writes with
// ɪ or ʊ (aɪ, eɪ, oʊ). Language switches such as "(en)" are skipped.
int ipa_syllable_count(std::string_view ipa);

}  // namespace trombal::words
