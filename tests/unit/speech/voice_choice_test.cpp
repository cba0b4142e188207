// Which listed voice a --voice name asks for, on a list shaped as
// espeak-ng's own: the identifier handed back, or none.

#include "speech/voice_choice.h"

#include <gtest/gtest.h>

namespace trombal::speech {
namespace {

const VoiceList list = {
    {{"French (Belgium)", "roa/fr-BE", {{"fr-be", 5}, {"fr", 8}}},
     {"French (France)", "roa/fr", {{"fr-fr", 5}, {"fr", 5}}},
     {"English (Great Britain)", "gmw/en", {{"en-gb", 2}, {"en", 2}}},
     {"English (America)", "gmw/en-US", {{"en-us", 2}, {"en", 3}}},
     {"Chinese (Mandarin, latin as English)", "sit/cmn", {{"cmn", 5}, {"zh", 5}}}},
    {{"Alex", "!v/Alex", {{"variant", 5}}}, {"Male 3", "!v/m3", {{"variant", 5}}}},
    {{"french-mbrola-1", "mb/mb-fr1", {{"fr", 5}}}},
};

struct Case {
  const char* asked;
  const char* chosen;  // null: refused
};

TEST(ChosenVoice, NamesWhatEspeakNgListsAndNothingElse) {
  const Case cases[] = {
      // Language codes, the best priority first, then the first listed.
      {"fr", "roa/fr"},
      {"fr-fr", "roa/fr"},
      {"FR-BE", "roa/fr-BE"},
      {"en", "gmw/en"},
      {"en-gb", "gmw/en"},
      {"en-us", "gmw/en-US"},
      {"zh", "sit/cmn"},
      // Names, with spaces or as espeak-ng --voices shows them, and files.
      {"French (France)", "roa/fr"},
      {"french_(france)", "roa/fr"},
      {"Chinese_(Mandarin,_latin_as_English)", "sit/cmn"},
      {"en-US", "gmw/en-US"},
      // Variants, by file or name.
      {"fr+m3", "roa/fr+m3"},
      {"fr+alex", "roa/fr+Alex"},
      {"en-us+Male_3", "gmw/en-US+m3"},
      // mbrola voices by name or file, never by language.
      {"mb-fr1", "mb/mb-fr1"},
      {"french-mbrola-1+m3", "mb/mb-fr1+m3"},
      // What crashed the library or is not listed.
      {".", nullptr},
      {"..", nullptr},
      {"", nullptr},
      {"+m3", nullptr},
      {"fr+", nullptr},
      {"fr+aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", nullptr},
      {"roa/fr", nullptr},
      {"../../etc/passwd", nullptr},
      {"fr+m3+m3", nullptr},
      {"variant", nullptr},
      {"zz", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> chosen = chosen_voice(c.asked, list);
    if (c.chosen) {
      EXPECT_EQ(chosen, std::optional<std::string>(c.chosen)) << c.asked;
    } else {
      EXPECT_EQ(chosen, std::nullopt) << c.asked;
    }
  }
}

}  // namespace
}  // namespace trombal::speech
