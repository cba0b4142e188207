// The game's words said aloud: each word of the word dialogue and of the
// viewer is said as it is shown, and the key that follows hushes it before
// anything else happens, so speech never delays a key.

#include "game/word_voice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/best_words_viewer.h"
#include "game/word_dialogue.h"
#include "shipped_data.h"
#include "support/scripted_terminal.h"
#include "support/temp_directory.h"

namespace trombal {
namespace {

using testing::ScriptedTerminal;

// What the voice was asked, with how far the terminal had got: the frames
// presented and the keys still waiting.
struct VoiceEvent {
  std::string what;  // "say WORD" or "hush"
  int presents;
  std::size_t keys_left;
  bool operator==(const VoiceEvent&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const VoiceEvent& e) {
    return out << "{" << e.what << ", " << e.presents << ", " << e.keys_left << "}";
  }
};

class RecordingVoice : public WordVoice {
 public:
  explicit RecordingVoice(const ScriptedTerminal& terminal) : terminal_(terminal) {}
  void say(std::string_view word) override { note("say " + std::string(word)); }
  void hush() override { note("hush"); }
  bool speaks() const override { return true; }
  std::vector<VoiceEvent> events;

 private:
  void note(std::string what) { events.push_back({std::move(what), terminal_.presents, terminal_.keys_left()}); }
  const ScriptedTerminal& terminal_;
};

class SpokenGame : public ::testing::Test {
 protected:
  SpokenGame() : tones(make_silent_audio_sink()), console(screen, terminal), input(console), voice(terminal) {}
  testing::TempDirectory directory;
  ToneQueue tones;
  TextScreen screen;
  ScriptedTerminal terminal;
  Console console;
  LineInput input;
  FileSlots files;
  RandomGenerator random;
  FixedClock clock;
  SyllableTable syllables;
  RecordingVoice voice;
  GameServices game{console, screen, input, files, random, clock, tones, syllables, voice};
};

// Each word is said once its screen is drawn, before its key is read; the
// key hushes it at once: no frame presented and no other key taken between.
TEST_F(SpokenGame, TheDialogueSaysEachWordAndItsKeyHushesIt) {
  directory.write("sons.dat", "ba,ko,mi\r\n");
  terminal.type("MOTS.TXT\r");
  terminal.type(" ");      // the instructions
  terminal.type("2\r+");   // a word, kept
  terminal.type("3\rx");   // another
  terminal.type("0\r");
  run_word_dialogue(game);

  const std::string kept = directory.read("MOTS.TXT");
  ASSERT_TRUE(kept.ends_with("\r\n")) << kept;
  const std::string first = kept.substr(0, kept.size() - 2);
  ASSERT_EQ(voice.events.size(), 4u);
  EXPECT_EQ(voice.events[0].what, "say " + first);
  EXPECT_EQ(voice.events[1], (VoiceEvent{"hush", voice.events[0].presents + 1, voice.events[0].keys_left - 1}));
  EXPECT_TRUE(voice.events[2].what.starts_with("say ")) << voice.events[2];
  EXPECT_EQ(voice.events[2].what.size(), std::string("say ").size() + 6) << "three syllables of two letters";
  EXPECT_EQ(voice.events[3], (VoiceEvent{"hush", voice.events[2].presents + 1, voice.events[2].keys_left - 1}));
}

TEST_F(SpokenGame, TheViewerSaysEachWordItShowsAndItsKeyHushesIt) {
  testing::copy_shipped_file("montreur.000");
  directory.write("MOTS.TXT", "zorba\r\nkilopi\r\n");
  terminal.type("MOTS.TXT\r");
  terminal.type("ab");
  run_best_words_viewer(game);

  ASSERT_EQ(voice.events.size(), 4u);
  EXPECT_EQ(voice.events[0].what, "say zorba");
  EXPECT_EQ(voice.events[1], (VoiceEvent{"hush", voice.events[0].presents + 1, 1}));
  EXPECT_EQ(voice.events[2].what, "say kilopi");
  EXPECT_EQ(voice.events[3], (VoiceEvent{"hush", voice.events[2].presents + 1, 0}));
}

}  // namespace
}  // namespace trombal
