#pragma once
// Cutting written French into syllables as school syllabation and the
// syllabified lexicons of French do: a group of vowel letters is one nucleus
// (ai, eau, oi, ou, ié, ion...), a lone consonant between two nuclei begins
// the second syllable (but a lone x, two sounds that the syllables share,
// leaves them uncut: exa-men, taxi), of two consonants the second does unless they are a
// pair that begins syllables (bl, br, ch, cr, gn, ph, pr, tr, vr...), and a
// final mute e is a written syllable of its own: ta-ble, é-co-le, o-reil-le.
//
// A vowel group is kept whole, y included, as the syllabified lexicons of
// French write it (bé-gayer, ar-chéo-lo-gie, créa-tion); it is cut only where
// spelling marks a hiatus: a diaeresis (na-ïf, ca-ïd) and the iu that French
// writes for no one sound (pé-ri-ur-bain; the Latin -ium of calcium stays).
// Its limits: the hiatus a reader hears but spelling does not show stay in
// one written syllable ("crayon", "lion"; spoken_syllables.h counts them), and
// it knows no morphology, so that a prefix before a consonant pair is cut as
// any other pair (om-ni-sports gives "om-nis-ports").

#include <string_view>
#include <vector>

namespace trombal::words {

// The written syllables of `word` (UTF-8, accents and capitals as written),
// in order, as views into `word`. Hyphens and any other character that is
// not a letter or an apostrophe separate parts that are cut apart and belong
// to no syllable; an apostrophe stays with the letters it elides, which
// begin the next syllable (au-jour-d'hui). A part without a vowel is one
// syllable; an empty word has none.
std::vector<std::string_view> french_syllables(std::string_view word);

}  // namespace trombal::words
