// The key loop over a pipe: keys read before it began come first, and a
// cursor report that comes late for its question never reaches the game.

#include "console/terminal/key_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string_view>

namespace trombal {
namespace {

class PipeInput : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe2(fds_, O_CLOEXEC), 0); }
  void TearDown() override {
    close(fds_[0]);
    if (fds_[1] >= 0) close(fds_[1]);
  }
  void type(std::string_view bytes) { ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  void end() {
    close(fds_[1]);
    fds_[1] = -1;
  }
  KeyInput input() { return KeyInput(fds_[0], -1, KeyDecoder()); }

 private:
  int fds_[2] = {-1, -1};
};

TEST_F(PipeInput, KeysTypedBeforeTheLoopComeFirst) {
  KeyInput keys = input();
  keys.take_typed("ab");
  type("c");
  end();
  for (const char expected : std::string_view("abc")) EXPECT_EQ(keys.wait(nullptr), KeyEvent::character(expected));
  EXPECT_EQ(keys.wait(nullptr).kind, KeyEvent::Kind::HangUp);
}

TEST_F(PipeInput, LateCursorReportsAreDroppedAndNoMore) {
  KeyInput keys = input();
  keys.drop_late_cursor_reports(1);
  type("\x1b[5;3Rx");
  EXPECT_EQ(keys.wait(nullptr), KeyEvent::character('x'));
  // The one report owed has come: another is a key (here one the table
  // does not know) like any other sequence.
  type("\x1b[5;3R");
  end();
  EXPECT_EQ(keys.wait(nullptr).kind, KeyEvent::Kind::Named);
  EXPECT_EQ(keys.wait(nullptr).kind, KeyEvent::Kind::HangUp);
}

}  // namespace
}  // namespace trombal
