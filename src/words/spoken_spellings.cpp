#include <array>

#include "words/spoken_rule.h"

namespace trombal::words {
namespace {

struct Row {
  std::string_view code;
  SpokenSpelling spelling;
};

// One row a language; a language without one counts each vowel group as one
// syllable. French is not here: it has a rule of its own.
using enum SpokenSpelling::Glides;

constexpr std::array rows{
    Row{"de", {"ie ei ey ai ay au eu äu aa ee oo", never, "t", "o"}},
    Row{"nl", {"aai ooi oei eeu ieu aa ee oo uu ie oe eu ui ou au ij ei ëi", never, "ts", "o"}},
    Row{"en", {"eau ai ay au aw ea ee ei ey ie oa oe oi oo ou ow oy ue ui", never, "cstxg", "aou", false, true}},
    Row{"es", {"", either_side, "", ""}},
    Row{"it", {"", either_side, "", ""}},
    Row{"pt", {"ão ãe õe", after_vowel, "", ""}},
    Row{"ca", {"", either_side, "", ""}},
};

}  // namespace

SpokenSpelling spoken_spelling_of(std::string_view code) {
  for (const std::string_view wanted : {code, code.substr(0, code.find('-'))})
    for (const Row& row : rows)
      if (row.code == wanted) return row.spelling;
  return {"", never, "", "", true};
}

}  // namespace trombal::words
