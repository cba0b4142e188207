// Signals from outside while the game runs: a stop signal ends the program
// at once however many keys were typed ahead, and even when its terminal
// stops reading what it writes; a stopped program that goes on takes its
// terminal back and draws its screen again; and a terminal whose
// capabilities carry padding gets no padding marks as text.

#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "exit_steps.h"
#include "game_steps.h"
#include "harness.h"

namespace trombal::e2e {
namespace {

using namespace exiting;

// An ALSA configuration that defines no device at all: every open fails,
// so the tones keep their time silently, whatever the machine has.
SessionOptions without_sound_device() {
  SessionOptions options;
  options.extra_env = {"ALSA_CONFIG_PATH=no-sound.conf"};
  return options;
}

// The state letter of /proc/PID/stat: R, S, T (stopped), ...
char process_state(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto end_of_name = text.rfind(')');
  return end_of_name == std::string::npos || end_of_name + 2 >= text.size() ? '?' : text[end_of_name + 2];
}

bool becomes_stopped(pid_t pid) {
  for (int i = 0; i < 200; ++i) {
    if (process_state(pid) == 'T') return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// Each wrong menu key rings a beep of its own, queued behind the one
// before: 300 of them take over two seconds to go through. A stop signal
// 100 ms after they were typed ends the program within a second all the
// same, through its way out.
TEST(StopSignal, EndsTheProgramWhateverKeysAreTypedAhead) {
  Session session(without_sound_device());
  write_file(session, "no-sound.conf", "");
  ASSERT_NO_FATAL_FAILURE(reach_menu(session));
  session.settle();
  session.send(std::string(300, 'x'));
  std::this_thread::sleep_for(100ms);
  const auto signalled = std::chrono::steady_clock::now();
  ASSERT_EQ(::kill(session.pid(), SIGTERM), 0);
  ASSERT_EQ(session.wait_exit(3s), 0) << session.picture();
  EXPECT_LT(std::chrono::steady_clock::now() - signalled, 1s);
  session.settle();
  EXPECT_TRUE(terminal_restored(session));
}

// The system call number the program's main thread waits in, -1 when none.
long system_call_of(pid_t pid) {
  std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  return syscall >> number ? number : -1;
}

// At the menu, the terminal stops reading while window changes have the
// menu drawn again, until the program's write blocks.
void wait_in_a_write(Session& session) {
  ASSERT_NO_FATAL_FAILURE(reach_menu(session));
  session.settle();
  session.stop_reading();
  constexpr long write_call = 1;  // x86-64
  for (int i = 0; i < 200 && system_call_of(session.pid()) != write_call; ++i) {
    session.resize(i % 2 == 0 ? 40 : 25, i % 2 == 0 ? 120 : 80);
    std::this_thread::sleep_for(15ms);
  }
  ASSERT_EQ(system_call_of(session.pid()), write_call) << "the program waits in a write";
}

// The terminal's echo, line editing and signal keys are given back.
bool line_modes_back(const Session& session) {
  const std::optional<termios> modes = session.terminal_modes();
  return modes && (modes->c_lflag & (ECHO | ICANON | ISIG)) == static_cast<tcflag_t>(ECHO | ICANON | ISIG);
}

// The terminal's line modes are back and, once it reads again, it finds the
// cursor shown.
void expect_given_back_once_read(Session& session) {
  EXPECT_TRUE(line_modes_back(session));
  session.resume_reading();
  session.settle();
  EXPECT_TRUE(session.cursor_visible()) << session.picture();
}

// A terminal that stops reading while the program draws: window changes
// have the menu drawn again until the program's write blocks. A stop
// signal still ends it within a second, through its way out, with the
// terminal's modes given back; what could not be written is dropped, but
// once the terminal reads again it finds the cursor shown.
TEST(StopSignal, EndsTheProgramWhileItsTerminalStopsReading) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(wait_in_a_write(session));
  const auto signalled = std::chrono::steady_clock::now();
  ASSERT_EQ(::kill(session.pid(), SIGTERM), 0);
  ASSERT_EQ(session.wait_exit(3s), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - signalled, 1s);
  expect_given_back_once_read(session);
}

// A fatal signal while the terminal stops reading, the program waiting in a
// write: the emergency way out cannot write into the full terminal, so it
// flushes what the terminal has not taken and sends the way back into the
// room that leaves; once the terminal reads again the cursor is shown.
TEST(FatalSignal, ShowsTheCursorOnATerminalThatStoppedReading) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(wait_in_a_write(session));
  ASSERT_EQ(::kill(session.pid(), SIGQUIT), 0);
  ASSERT_EQ(session.wait_exit(3s), 128 + SIGQUIT);
  expect_given_back_once_read(session);
}

// SIGSTOP gives the program no chance to hand the terminal over first, as
// its SIGTSTP handler does. While the program is stopped, a shell takes the
// terminal: it sets its line modes with echo and clears the screen for its
// prompt. Once the program goes on, its raw modes are back, the menu is
// drawn again, and a single key without Enter still reaches it.
TEST(StoppedAndContinued, TakesTheTerminalBackAndRedraws) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_menu(session));
  session.settle();
  ASSERT_EQ(::kill(session.pid(), SIGSTOP), 0);
  ASSERT_TRUE(becomes_stopped(session.pid()));
  session.settle();

  std::optional<termios> modes = session.terminal_modes();
  ASSERT_TRUE(modes);
  modes->c_lflag |= ECHO | ICANON | ISIG | IEXTEN;
  modes->c_iflag |= ICRNL;
  ASSERT_TRUE(session.set_terminal_modes(*modes));
  session.write_from_outside("\033[H\033[2J$ ");
  ASSERT_TRUE(session.wait_for_text(1, 1, "$ ")) << session.picture();
  ASSERT_FALSE(session.wait_for_text(12, 28, "c) Quitter Trombal", 100ms)) << "the screen was cleared";

  ASSERT_EQ(::kill(session.pid(), SIGCONT), 0);
  ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
  ASSERT_TRUE(session.wait_for_text(10, 28, "a) Generer des mots laids")) << session.picture();
  session.settle();
  modes = session.terminal_modes();
  ASSERT_TRUE(modes);
  EXPECT_EQ(modes->c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u) << "raw modes again";
  EXPECT_EQ(session.row_text(1).substr(0, 2), "\xDF\xDC") << session.picture();

  session.send("c");
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  session.settle();
  EXPECT_TRUE(terminal_restored(session));
}

// vt100's cup ends in a padding mark, $<5>. The cursor move that puts the
// shell's prompt below the last screen goes out through the padding rules,
// so no mark is left as text on the screen.
TEST(PaddedCapabilities, LeaveNoPaddingMarkOnTheScreen) {
  for (const char* term : {"vt100", "vt102"}) {
    SCOPED_TRACE(term);
    if (!std::filesystem::exists(std::string("/usr/share/terminfo/v/") + term) &&
        !std::filesystem::exists(std::string("/lib/terminfo/v/") + term))
      GTEST_SKIP() << "no terminfo entry for " << term;
    SessionOptions options;
    options.extra_env = {std::string("TERM=") + term};
    Session session(options);
    ASSERT_NO_FATAL_FAILURE(reach_menu(session));
    session.send("c");
    ASSERT_EQ(session.wait_exit(), 0) << session.picture();
    session.settle();
    for (int row = 1; row <= session.rows(); ++row)
      EXPECT_EQ(session.row_text(row).find("$<"), std::string::npos) << "row " << row << "\n" << session.picture();
    EXPECT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << "the last screen stays\n" << session.picture();
  }
}

}  // namespace
}  // namespace trombal::e2e
