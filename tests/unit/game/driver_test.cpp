#include "game/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/frames.h"
#include "support/scripted_terminal.h"
#include "support/scripted_audio_sink.h"

namespace trombal {
namespace {

using testing::ScriptedAudioSink;
using testing::ScriptedTerminal;
using testing::SinkScript;

// Three wrong keys at the menu (a shifted menu letter, a key without a
// character, another letter) give three pairs of tones, 1000 Hz then 9000 Hz,
// each 3 fast ticks long; the screen stays the menu over the title, and "c"
// then ends the program without a report.
TEST(MainMenu, EveryWrongKeyPlaysItsOwnPairOfTonesAndChangesNothing) {
  auto script = std::make_shared<SinkScript>();
  script->run_freely();
  ToneQueue tones(std::make_unique<ScriptedAudioSink>(script));
  TextScreen screen;
  ScriptedTerminal terminal;
  Console console(screen, terminal);
  LineInput input(console);
  FileSlots files;
  RandomGenerator random;
  FixedClock clock;
  SyllableTable syllables;
  SilentWordVoice voice;
  GameServices game{console, screen, input, files, random, clock, tones, syllables, voice};

  terminal.type(" A");
  terminal.press(KeyEvent::named(Key::Up));
  terminal.type("xc");
  run_trombal(game);  // returns on "c"
  EXPECT_EQ(terminal.keys_left(), 0u);

  TextScreen expected;
  expected.clear_screen();
  draw_title_frame(expected);
  draw_menu_frame(expected);
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      ASSERT_EQ(screen.cell(row, column), expected.cell(row, column)) << row << "," << column;

  // Silent ticks lead in whenever playback starts afresh; the tones are the
  // rest, in order.
  const std::vector<int> pair{1000, 1000, 1000, 9000, 9000, 9000};
  std::vector<int> expected_ticks;
  for (int key = 0; key < 3; ++key) expected_ticks.insert(expected_ticks.end(), pair.begin(), pair.end());
  std::vector<int> sounded;
  for (int wait = 0; wait < 500 && sounded.size() < expected_ticks.size(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    sounded = script->ticks();
    std::erase(sounded, 0);
  }
  EXPECT_EQ(sounded, expected_ticks);
}

}  // namespace
}  // namespace trombal
