// Nothing that the program waits for or reads can hold it for ever: an
// endless syllable file ends with an error, a stop signal ends a read that
// never returns, tones keep their time on a sound device that never
// blocks, keys typed blind act on nothing, and names reach the host as
// they were typed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "exit_steps.h"
#include "game_steps.h"
#include "harness.h"

namespace trombal::e2e {
namespace {

// sons.dat is /dev/zero: NUL bytes without end, which the field reader drops.
// Dropped bytes count against the field limit, so the first field is too
// long and the program ends with its report, without any signal.
TEST(Stalls, EndlessSyllableFileEndsWithTheFieldLimitError) {
  Session session;
  const std::filesystem::path syllables = std::filesystem::path(session.directory()) / "sons.dat";
  std::filesystem::remove(syllables);
  std::filesystem::create_symlink("/dev/zero", syllables);
  go_to_menu(session);
  enter_dialogue(session, "MOTS.TXT");
  session.send(" ");
  await_report(session, "Illegal function call");
  EXPECT_EQ(dismiss_report(session), status_after_report);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(session.directory()) / "MOTS.TXT"));
  EXPECT_EQ(session.file("MOTS.TXT"), "") << "the best-words file is opened and closed empty";
}

// A FIFO whose writer stays silent: reading it waits for ever.
class SilentFifo {
 public:
  explicit SilentFifo(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path.string());
    // Read and write: it opens at once and holds the writer's end.
    writer_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (writer_ < 0) throw std::runtime_error("open " + path.string());
  }
  ~SilentFifo() { ::close(writer_); }
  SilentFifo(const SilentFifo&) = delete;
  SilentFifo& operator=(const SilentFifo&) = delete;

 private:
  int writer_ = -1;
};

enum class Stop { Terminate, Interrupt, HangUp };

struct StopCase {
  const char* name;
  Stop stop;
  friend void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }
};

class StopWhileReading : public ::testing::TestWithParam<StopCase> {};

// The viewer's file is the silent FIFO, so the program waits in its read,
// with no key awaited. A stop signal, or the terminal hanging up, still ends
// it through its way out within a second: status 0 and, while there is a
// terminal, its modes given back and the cursor shown.
TEST_P(StopWhileReading, EndsWithinASecond) {
  Session session;
  const SilentFifo fifo(std::filesystem::path(session.directory()) / "MOTS.TXT");
  go_to_menu(session);
  enter_viewer(session, "MOTS.TXT");
  session.settle(300ms);
  ASSERT_TRUE(session.running()) << "waiting in the read\n" << session.picture();

  switch (GetParam().stop) {
    case Stop::Terminate: ASSERT_EQ(::kill(session.pid(), SIGTERM), 0); break;
    case Stop::Interrupt: ASSERT_EQ(::kill(session.pid(), SIGINT), 0); break;
    case Stop::HangUp: session.hang_up(); break;
  }
  ASSERT_EQ(session.wait_exit(1s), 0) << session.picture();
  if (GetParam().stop == Stop::HangUp) return;
  session.settle();
  EXPECT_TRUE(exiting::terminal_restored(session));
  EXPECT_EQ(exiting::find_row(session, "Hit any key to return to system"), 0) << session.picture();
}

INSTANTIATE_TEST_SUITE_P(Stops, StopWhileReading,
                         ::testing::Values(StopCase{"terminate", Stop::Terminate},
                                           StopCase{"interrupt", Stop::Interrupt},
                                           StopCase{"terminal_hung_up", Stop::HangUp}),
                         [](const auto& info) { return std::string(info.param.name); });

// ALSA's null device takes samples as fast as they come; the tones still
// last their time.
TEST(Stalls, TonesKeepTheirTimeOnTheNullSoundDevice) {
  SessionOptions options;
  // Relative: ALSA reads it from the session's directory at the first tone.
  options.extra_env = {"ALSA_CONFIG_PATH=null-sound.conf"};
  Session session(options);
  write_file(session, "null-sound.conf", "pcm.!default { type null }\n");
  go_to_menu(session);
  EXPECT_GE(quit_behind_twenty_wrong_keys(session), std::chrono::milliseconds(190));
}

// A name typed with an accented letter is spelt in UTF-8 on disk, so that
// other programs see "café", and the word kept under it is intact.
TEST(Stalls, AccentedBestWordsNameIsUtf8OnDisk) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(exiting::reach_number_prompt(session, "caf\xC3\xA9"));
  const std::string word = exiting::keep_a_word(session);
  leave_dialogue(session);
  session.send("c");
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(session.directory()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"caf\xC3\xA9", "montreur.000", "sons.dat"}));
  EXPECT_EQ(session.file("caf\xC3\xA9"), word + "\r\n");
}

// The screen as the terminal shows it, row by row.
std::vector<std::string> rows_of(const Session& session) {
  std::vector<std::string> rows;
  for (int row = 1; row <= session.rows(); ++row) rows.push_back(session.row_text(row));
  return rows;
}

// Shrinks the window to `rows` x `columns`, types `key` while the request
// for a larger window hides the screen, gives the window its 80 x 25 back and
// waits for `text` at (row, column) of the screen that comes back.
void key_while_too_small(Session& session, int rows, int columns, std::string_view key, int row, int column,
                         std::string_view text) {
  session.resize(rows, columns);
  ASSERT_TRUE(session.wait_for([](const Session& s) {
    return s.row_characters(12).find("Agrandissez la fen\u00EAtre \u00E0 80 \u00D7 25 au moins") != std::string::npos;
  })) << session.picture();
  session.send(key);
  session.settle(300ms);
  session.resize(25, 80);
  ASSERT_TRUE(session.wait_for_text(row, column, text)) << session.picture();
  session.settle();
}

// Keys typed while the request for a larger window hides the screen act on
// nothing: the menu's "a" starts no dialogue, and a "+" keeps no word. The
// screen comes back as it was, and takes keys again.
TEST(Stalls, KeysTypedWhileTheWindowIsTooSmallChangeNothing) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(exiting::reach_number_prompt(session, "mots"));
  session.send("1");
  session.send(Session::enter);
  ASSERT_TRUE(session.wait_for_text(1, 1, "Le mot est:")) << session.picture();
  session.settle();
  const std::vector<std::string> word_screen = rows_of(session);

  ASSERT_NO_FATAL_FAILURE(key_while_too_small(session, 24, 80, "+", 1, 1, "Le mot est:"));
  EXPECT_EQ(rows_of(session), word_screen) << session.picture();

  session.send(" ");  // not kept
  ASSERT_TRUE(session.wait_for_text(1, 1, "Nombre de syllabes->")) << session.picture();
  leave_dialogue(session);
  session.settle();
  const std::vector<std::string> menu = rows_of(session);

  ASSERT_NO_FATAL_FAILURE(key_while_too_small(session, 25, 79, "a", 12, 28, "c) Quitter Trombal"));
  EXPECT_EQ(rows_of(session), menu) << "no dialogue started\n" << session.picture();

  session.send("c");
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  EXPECT_EQ(exiting::file_any_case(session, "mots"), "") << "no word kept";
}

}  // namespace
}  // namespace trombal::e2e
