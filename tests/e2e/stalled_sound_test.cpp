// A sound device that stalls never holds the program. ALSA's default device
// is the file plugin writing into a FIFO, set up either in the player's
// own ~/.asoundrc or through ALSA_CONFIG_PATH: with nobody reading it the
// device blocks inside ALSA as it opens the FIFO; with a reader that has
// stopped reading (the FIFO full) it opens, and its writes block. Wrong keys
// at the menu queue tones on it; they keep their time, menu "c" still ends
// the program at once, and so do TERM, INT and closing the terminal, the
// terminal given back.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "exit_steps.h"
#include "game_steps.h"
#include "harness.h"

namespace trombal::e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

enum class Reader { None, StoppedReading };
enum class Config { HomeAsoundrc, ConfigPath };
enum class End { MenuQuit, Terminate, Interrupt, TerminalClosed };

struct StallCase {
  const char* name;
  Reader reader;
  Config config;
  End end;
  friend void PrintTo(const StallCase& c, std::ostream* out) { *out << c.name; }
};

// The FIFO the device writes into. With a reader that stopped reading, the
// test holds the reading end and fills the pipe, so that every write
// blocks; without one, opening it for writing blocks.
class SoundFifo {
 public:
  SoundFifo(const fs::path& path, Reader reader) {
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path.string());
    if (reader == Reader::None) return;
    held_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (held_ < 0) throw std::runtime_error("open " + path.string());
    const std::vector<char> junk(4096, 0);
    while (::write(held_, junk.data(), junk.size()) > 0) {
    }
  }
  ~SoundFifo() {
    if (held_ >= 0) ::close(held_);
  }
  SoundFifo(const SoundFifo&) = delete;
  SoundFifo& operator=(const SoundFifo&) = delete;

 private:
  int held_ = -1;
};

SessionOptions options_for(Config config) {
  SessionOptions options;
  if (config == Config::HomeAsoundrc) {
    options.extra_env = {"HOME=."};  // the session's directory, where the program runs
  } else {
    options.extra_env = {"ALSA_CONFIG_PATH=stalled.conf"};
  }
  return options;
}

// Makes ALSA's default device write into `fifo_path`, through `config`.
void write_sound_configuration(const Session& session, Config config, const fs::path& fifo_path) {
  if (config == Config::HomeAsoundrc) {
    // As a player would write it, over the system's own configuration.
    write_file(session, ".asoundrc",
               "pcm.!default { type file slave.pcm \"null\" file \"" + fifo_path.string() +
                   "\" format \"raw\" }\n");
  } else {
    // The whole configuration: the null device must be spelt out.
    write_file(session, "stalled.conf",
               "pcm.!default { type file slave.pcm { type null } file \"" + fifo_path.string() +
                   "\" format \"raw\" }\n");
  }
}

class StalledSoundDevice : public ::testing::TestWithParam<StallCase> {};

TEST_P(StalledSoundDevice, NeverHoldsTheProgram) {
  const StallCase& c = GetParam();
  Session session(options_for(c.config));
  const fs::path fifo_path = fs::path(session.directory()) / "snd.fifo";
  const SoundFifo fifo(fifo_path, c.reader);
  write_sound_configuration(session, c.config, fifo_path);

  go_to_menu(session);
  session.settle();
  // Three wrong keys: six tones, more than the queue holds without waiting.
  session.send("xyz");
  session.settle(300ms);
  ASSERT_TRUE(session.running()) << session.picture();

  const auto start = std::chrono::steady_clock::now();
  switch (c.end) {
    case End::MenuQuit: session.send("c"); break;
    case End::Terminate: ASSERT_EQ(::kill(session.pid(), SIGTERM), 0); break;
    case End::Interrupt: ASSERT_EQ(::kill(session.pid(), SIGINT), 0); break;
    case End::TerminalClosed: session.hang_up(); break;
  }
  ASSERT_EQ(session.wait_exit(1s), 0) << "the program is held by the sound device\n" << session.picture();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  if (c.end == End::TerminalClosed) return;
  session.settle();
  EXPECT_TRUE(exiting::terminal_restored(session));
}

INSTANTIATE_TEST_SUITE_P(
    Stalls, StalledSoundDevice,
    ::testing::Values(
        StallCase{"no_reader_quit", Reader::None, Config::HomeAsoundrc, End::MenuQuit},
        StallCase{"no_reader_terminate", Reader::None, Config::ConfigPath, End::Terminate},
        StallCase{"reader_stopped_quit", Reader::StoppedReading, Config::ConfigPath, End::MenuQuit},
        StallCase{"reader_stopped_terminate", Reader::StoppedReading, Config::HomeAsoundrc,
                  End::Terminate},
        StallCase{"no_reader_interrupt", Reader::None, Config::ConfigPath, End::Interrupt},
        StallCase{"reader_stopped_terminal_closed", Reader::StoppedReading, Config::ConfigPath,
                  End::TerminalClosed}),
    [](const auto& info) { return std::string(info.param.name); });

// The tones keep their time on a stalled device as on the null device, and
// the program then ends at once.
TEST(TonesOnAStalledSoundDevice, KeepTheirTime) {
  for (const Reader reader : {Reader::None, Reader::StoppedReading}) {
    SCOPED_TRACE(reader == Reader::None ? "no reader" : "reader stopped");
    Session session(options_for(Config::ConfigPath));
    const fs::path fifo_path = fs::path(session.directory()) / "snd.fifo";
    const SoundFifo fifo(fifo_path, reader);
    write_sound_configuration(session, Config::ConfigPath, fifo_path);
    go_to_menu(session);
    const auto took = quit_behind_twenty_wrong_keys(session);
    EXPECT_GE(took, 190ms);
    EXPECT_LT(took, 1s);
  }
}

}  // namespace
}  // namespace trombal::e2e
