// The failures of the word dialogue and the viewer, end to end: each ends
// the program with its report, "Hit any key to return to system" two rows
// below, and status 1 after a key, without harm to the files around it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_steps.h"
#include "harness.h"

namespace trombal::e2e {
namespace {

enum class Visit { Dialogue, Viewer };

struct Failure {
  const char* test_name;
  Visit visit;
  std::string typed_name;
  const char* removed;  // a data file taken away before the visit, or null
  const char* message;
  friend void PrintTo(const Failure& f, std::ostream* out) { *out << f.test_name; }
};

class GameFailure : public ::testing::TestWithParam<Failure> {
 protected:
  Session session;
};

TEST_P(GameFailure, EndsWithTheReportAndStatusOneAfterAKey) {
  const Failure& failure = GetParam();
  const std::filesystem::path directory(session.directory());
  const std::string syllables = session.file("sons.dat");
  ASSERT_FALSE(syllables.empty()) << "the session starts with the shipped sons.dat";
  write_file(session, "MOTS.TXT", "gardez\r\n");
  if (failure.removed) std::filesystem::remove(directory / failure.removed);

  go_to_menu(session);
  if (failure.visit == Visit::Dialogue) {
    enter_dialogue(session, failure.typed_name);
    session.send(" ");  // the files are opened after the instruction screen
  } else {
    enter_viewer(session, failure.typed_name);
  }
  await_report(session, failure.message);
  EXPECT_EQ(dismiss_report(session), status_after_report);

  // Nothing written: the best-words file in place, the syllables untouched,
  // and no file made by the failed opening.
  EXPECT_EQ(session.file("MOTS.TXT"), "gardez\r\n");
  if (!failure.removed || std::string(failure.removed) != "sons.dat") {
    EXPECT_EQ(session.file("sons.dat"), syllables);
  }
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++files;
  EXPECT_EQ(files, failure.removed ? 2u : 3u) << "sons.dat, montreur.000 and MOTS.TXT, less the one removed";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, GameFailure,
    ::testing::Values(
        // sons.dat is opened first, so the best-words file is never made.
        Failure{"MissingSyllableFile", Visit::Dialogue, "NEUF.TXT", "sons.dat", "File not found"},
        Failure{"EmptyBestWordsName", Visit::Dialogue, "", nullptr, "Bad file name or number"},
        // Still open for input in slot 1 when slot 2 opens it for output.
        Failure{"SyllableFileAsBestWords", Visit::Dialogue, "sons.dat", nullptr, "File already open"},
        Failure{"SyllableFileInCapitals", Visit::Dialogue, "SONS.DAT", nullptr, "File already open"},
        Failure{"BadBestWordsName", Visit::Dialogue, "a+b", nullptr, "Bad file name"},
        Failure{"MissingDirectory", Visit::Dialogue, "nodir\\x.txt", nullptr, "Path not found"},
        Failure{"MissingBackdrop", Visit::Viewer, "MOTS.TXT", "montreur.000", "File not found"},
        Failure{"MissingShownFile", Visit::Viewer, "AUTRE.TXT", nullptr, "File not found"},
        Failure{"EmptyShownName", Visit::Viewer, "", nullptr, "Bad file name or number"}),
    [](const auto& info) { return std::string(info.param.test_name); });

}  // namespace
}  // namespace trombal::e2e
