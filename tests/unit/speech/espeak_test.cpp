// espeak-ng loaded at run time: its refusals, IPA on one line, and sound
// that a cancel cuts short; the speaker that says words off the main flow.

#include "speech/espeak.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "speech/word_speaker.h"

namespace trombal::speech {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(Espeak, AMissingLibraryIsRefusedNamingItsPackage) {
  try {
    Espeak espeak("fr", EspeakUse::ipa, "libespeak-ng-absent.so.1");
    FAIL() << "loaded a library that is not there";
  } catch (const SpeechRefusal& refusal) {
    EXPECT_EQ(refusal.message,
              "impossible de charger la bibliothèque libespeak-ng-absent.so.1 : installez le paquet libespeak-ng1");
  }
}

// One Espeak for the whole test program, as in the program itself:
// espeak-ng keeps its state in globals. Made by the first test that needs
// it and kept to the end of the process.
class LoadedEspeak : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!espeak_ && refusal_.empty()) {
      try {
        espeak_ = std::make_unique<Espeak>("fr", EspeakUse::sound);
      } catch (const SpeechRefusal& refusal) {
        refusal_ = refusal.message;
      }
    }
    if (!espeak_) GTEST_SKIP() << refusal_;
  }
  static Espeak& espeak() { return *espeak_; }

 private:
  static inline std::unique_ptr<Espeak> espeak_;
  static inline std::string refusal_;
};

TEST_F(LoadedEspeak, IpaIsOneLineWhateverTheText) {
  EXPECT_EQ(espeak().ipa("gronkphoubli"), "ɡʁɔ̃kfublˈi");
  for (const char* text : {"un.\ndeux. trois\tquatre", "bonjour, madame ; au revoir !", ""}) {
    const std::string ipa = espeak().ipa(text);
    EXPECT_EQ(ipa.find_first_of("\n\r\t"), std::string::npos) << text;
  }
  EXPECT_NE(espeak().ipa("un.\ndeux.").find(' '), std::string::npos) << "the clauses joined by a space";
}

// Words that espeak-ng's French dictionary hands to English, each for a
// reason of its own ("ee", "ea", a final "eme", "th", "oi" before "nk").
TEST_F(LoadedEspeak, WordsTheDictionaryHandsToEnglishStayFrench) {
  for (const char* word : {"stradameree", "torinteasse", "quitantneme", "theterivale", "loinfetronk", "bleekspon"}) {
    const std::string ipa = espeak().ipa(word);
    EXPECT_EQ(ipa.find('('), std::string::npos) << word << ": " << ipa;
    // ɹ, ɪ and ː are English phonemes that French never has.
    for (const char* english : {"ɹ", "ɪ", "ː"}) EXPECT_EQ(ipa.find(english), std::string::npos) << word << ": " << ipa;
    EXPECT_FALSE(ipa.empty()) << word;
  }
  EXPECT_EQ(espeak().ipa("bleekspon"), "blɛkspˈɔ̃");
}

double seconds_of(const SpeechSound& sound) {
  return static_cast<double>(sound.samples.size()) / sound.sample_rate;
}

TEST_F(LoadedEspeak, AWordSoundsForAFractionOfASecondAndACancelCutsItShort) {
  const SpeechSound word = espeak().synthesise("gronkphoubli");
  EXPECT_EQ(word.sample_rate, 22050);
  EXPECT_GT(seconds_of(word), 0.3);
  EXPECT_LT(seconds_of(word), 3.0);
  const std::atomic<bool> cancelled{true};
  EXPECT_LT(espeak().synthesise("gronkphoubli", &cancelled).samples.size(), word.samples.size());
}

// A player that keeps what it is asked, in order.
class RecordingPlayer : public SpeechPlayer {
 public:
  explicit RecordingPlayer(std::vector<std::string>& log, std::mutex& mutex) : log_(log), mutex_(mutex) {}
  void say(SpeechSound sound) override { note("say " + std::to_string(sound.samples.size() > 0)); }
  void cut() override { note("cut"); }
  bool wait_until_quiet(std::chrono::milliseconds) override { return true; }
  bool has_device() override { return true; }

 private:
  void note(std::string event) {
    const std::lock_guard lock(mutex_);
    log_.push_back(std::move(event));
  }
  std::vector<std::string>& log_;
  std::mutex& mutex_;
};

using WordSpeakerTest = LoadedEspeak;

TEST_F(WordSpeakerTest, SaysEachWordInTurnAndAHushDropsWhatWaits) {
  std::vector<std::string> log;
  std::mutex mutex;
  auto events = [&] {
    const std::lock_guard lock(mutex);
    return log;
  };
  auto wait_for_events = [&](std::size_t count) {
    for (int i = 0; i < 500 && events().size() < count; ++i) std::this_thread::sleep_for(10ms);
  };
  {
    RecordingPlayer player(log, mutex);
    WordSpeaker speaker(espeak(), player);
    speaker.say("bonjour");
    speaker.say("gronkphoubli");
    wait_for_events(2);
    EXPECT_EQ(events(), (std::vector<std::string>{"say 1", "say 1"}));

    // Words asked for and hushed at once are never said: the hush reaches
    // the player, and nothing after it.
    for (int i = 0; i < 20; ++i) speaker.say("anticonstitutionnellement");
    speaker.hush();
    std::this_thread::sleep_for(200ms);
    const std::vector<std::string> after = events();
    ASSERT_GE(after.size(), 3u);
    EXPECT_LE(after.size(), 4u) << "at most the word under way when the hush came";
    EXPECT_EQ(after.back(), "cut");
  }
  EXPECT_EQ(events().back(), "cut") << "ending cuts whatever is said";
}

// A hush that comes while the word is being made drops the word: what was
// made of it never reaches the player, and the next word is said again.
TEST_F(WordSpeakerTest, AHushDuringTheSynthesisDropsTheWord) {
  // A text long enough that its making lasts a while, timed here.
  std::string text = "anticonstitutionnellement";
  Clock::duration making{};
  while (making < 500ms && text.size() < 400000) {
    text += " " + text;
    const auto start = Clock::now();
    espeak().synthesise(text);
    making = Clock::now() - start;
  }
  ASSERT_GE(making, 500ms) << "the synthesis is too quick to be caught under way";

  std::vector<std::string> log;
  std::mutex mutex;
  auto events = [&] {
    const std::lock_guard lock(mutex);
    return log;
  };
  RecordingPlayer player(log, mutex);
  WordSpeaker speaker(espeak(), player);
  speaker.say(text);
  // The word taken and being made: early in its making, so that a machine
  // busier now than when it was timed still finds it under way.
  std::this_thread::sleep_for(making / 10);
  speaker.hush();
  std::this_thread::sleep_for(making * 2);  // time enough to make it whole
  EXPECT_EQ(events(), std::vector<std::string>{"cut"});

  speaker.say("bonjour");
  for (int i = 0; i < 500 && events().size() < 2; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(events(), (std::vector<std::string>{"cut", "say 1"}));
}

}  // namespace
}  // namespace trombal::speech
