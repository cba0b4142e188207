// Nothing that the program waits for or reads can hold it for ever: an
// endless syllable file ends with an error, tones keep their time on a
// sound device that never blocks, and names reach the host as they were
// typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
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
  EXPECT_EQ(dismiss_report(session), 0);
  EXPECT_EQ(session.file("MOTS.TXT"), "") << "the best-words file is opened and closed empty";
}

// ALSA's null device takes samples as fast as they come. Twenty wrong keys
// queue forty tones of three fast ticks each, and the last key's tones are
// queued only once all but two of the others have sounded: 38 tones of
// 3 / 582.4 s, about 196 ms, before the "c" behind them can be read.
TEST(Stalls, TonesKeepTheirTimeOnTheNullSoundDevice) {
  SessionOptions options;
  // Relative: ALSA reads it from the session's directory at the first tone.
  options.extra_env = {"ALSA_CONFIG_PATH=null-sound.conf"};
  Session session(options);
  write_file(session, "null-sound.conf", "pcm.!default { type null }\n");
  go_to_menu(session);
  session.settle();
  const auto start = std::chrono::steady_clock::now();
  session.send(std::string(20, 'x'));
  session.send("c");
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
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

  session.resize(24, 80);
  ASSERT_TRUE(session.wait_for_text(1, 1, "Agrandissez la fenetre a 80 x 25 au moins")) << session.picture();
  session.send("+");
  session.settle(300ms);
  session.resize(25, 80);
  ASSERT_TRUE(session.wait_for_text(1, 1, "Le mot est:")) << session.picture();
  session.settle();
  EXPECT_EQ(rows_of(session), word_screen) << session.picture();

  session.send(" ");  // not kept
  ASSERT_TRUE(session.wait_for_text(1, 1, "Nombre de syllabes->")) << session.picture();
  leave_dialogue(session);
  session.settle();
  const std::vector<std::string> menu = rows_of(session);

  session.resize(25, 79);
  ASSERT_TRUE(session.wait_for_text(1, 1, "Agrandissez la fenetre a 80 x 25 au moins")) << session.picture();
  session.send("a");
  session.settle(300ms);
  session.resize(25, 80);
  ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
  session.settle();
  EXPECT_EQ(rows_of(session), menu) << "no dialogue started\n" << session.picture();

  session.send("c");
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  EXPECT_EQ(exiting::file_any_case(session, "mots"), "") << "no word kept";
}

}  // namespace
}  // namespace trombal::e2e
