// A word that the dictionary hands to another language, read in pieces
// that stay in the voice's language, on a made-up reading whose rules are
// plain: "ee" and a final "k" switch to English.

#include "speech/voice_language_reading.h"

#include <gtest/gtest.h>

namespace trombal::speech {
namespace {

struct MadeUpReading {
  int reads = 0;
  std::string operator()(std::string_view text) {
    ++reads;
    const std::string word(text);
    if (word.find("ee") != std::string::npos || (!word.empty() && word.back() == 'k')) return "(en)" + word + "(fr)";
    return "[" + word + "]";
  }
};

TEST(VoiceLanguageReading, AWordThatStaysIsReadOnceAsItIs) {
  MadeUpReading reading;
  EXPECT_EQ(read_in_voice_language("bonjour", std::ref(reading)), "[bonjour]");
  EXPECT_EQ(reading.reads, 1);
}

TEST(VoiceLanguageReading, ASwitchedWordIsReadInPiecesEndingBeforeTheSwitch) {
  const struct {
    const char* text;
    const char* ipa;
  } cases[] = {
      {"stradameree", "[stradamere][e]"},
      {"bleekspon", "[ble][ekspon]"},
      // A piece without a vowel would be spelled: the cut goes back to
      // leave one on each side, as long as there is one to leave.
      {"oumdoizonk", "[oumdoiz][on]k"},
      {"reeteeme", "[re][ete][eme]"},
      // Accented letters are letters, whole.
      {"éeeé", "[ée][eé]"},
      // Word by word, each in its own pieces.
      {"ba  reel", "[ba] [re][el]"},
  };
  for (const auto& c : cases) {
    MadeUpReading reading;
    const std::string ipa = read_in_voice_language(c.text, std::ref(reading));
    EXPECT_EQ(ipa, c.ipa) << c.text;
    EXPECT_FALSE(has_language_switch(ipa)) << c.text;
  }
}

TEST(VoiceLanguageReading, ALetterThatSwitchesAloneLosesItsMarks) {
  MadeUpReading reading;
  EXPECT_EQ(read_in_voice_language("k", std::ref(reading)), "k");
}

TEST(VoiceLanguageReading, ALongWordAsksForReadingsByTheLogarithmOfItsLength) {
  MadeUpReading reading;
  const std::string word = std::string(4000, 'a') + "ee" + std::string(4000, 'a');
  EXPECT_EQ(read_in_voice_language(word, std::ref(reading)),
            "[" + std::string(4000, 'a') + "e][e" + std::string(4000, 'a') + "]");
  EXPECT_LT(reading.reads, 40);
}

TEST(VoiceLanguageReading, SwitchMarksAreLanguageCodesInParentheses) {
  EXPECT_TRUE(has_language_switch("(en)stɹˈadɐməɹˌiː(fr)"));
  EXPECT_TRUE(has_language_switch("ab(en-us)cd"));
  EXPECT_FALSE(has_language_switch("stʁadamʁˈe"));
  EXPECT_FALSE(has_language_switch("()"));
  EXPECT_FALSE(has_language_switch("(en"));
}

}  // namespace
}  // namespace trombal::speech
