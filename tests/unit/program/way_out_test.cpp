// Every way a game ends goes out through the same exit steps, once: the
// terminal restored, every slot written out and closed.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "program/play.h"
#include "program/program_exit.h"
#include "program/services.h"
#include "support/screen_text.h"
#include "support/scripted_terminal.h"
#include "support/temp_directory.h"

namespace trombal {
namespace {

using testing::ScriptedTerminal;
using testing::TempDirectory;

// A scripted terminal that fails, as a broken library might, once its
// script is used up.
class FailingTerminal : public ScriptedTerminal {
 public:
  explicit FailingTerminal(std::optional<std::string> failure) : failure_(std::move(failure)) {}
  KeyEvent wait_key() override {
    if (keys_left() == 0 && failure_) throw std::runtime_error(*failure_);
    return ScriptedTerminal::wait_key();
  }

 private:
  std::optional<std::string> failure_;
};

std::string screen_text(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= TextScreen::rows; ++row) {
    text += testing::row_text(screen, row);
    text.erase(text.find_last_not_of(' ') + 1);
    text += '\n';
  }
  return text;
}

std::string contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

// Up to the word dialogue's second question, with one word kept in "mots":
// the only syllable is "zo", so two of them make "zozo".
constexpr std::string_view one_word_kept = " amots\r 2\r+";

struct WayOut {
  const char* name;
  std::string keys;                    // after one_word_kept
  std::optional<std::string> failure;  // the terminal throws this when the keys run out
  int status;
  const char* on_screen;  // a text the last screen shows
  bool waits_for_key;     // "Hit any key to return to system" follows a report
  const char* report_copy;
};

const WayOut way_outs[] = {
    {"menu key c", "0\rc", std::nullopt, 0, "c) Quitter Trombal", false, ""},
    // The viewer holds the file in slot 3 when the backdrop is missing.
    {"error report", "0\rbmots\r", std::nullopt, status_after_report, "File not found in module TROMBAL! at address ", true,
     "File not found in module TROMBAL! at address "},
    {"hang-up", "", std::nullopt, 0, "Nombre de syllabes->", false, ""},
    {"break", "1\x03", std::nullopt, 0, "Nombre de syllabes->1*Break*", true, ""},
    {"unexpected exception", "", "the terminal broke", 1, "Nombre de syllabes->", false, ""},
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class WayOutTest : public ::testing::TestWithParam<WayOut> {};

TEST_P(WayOutTest, RestoresTheTerminalOnceAndClosesEverySlot) {
  const WayOut& way = GetParam();
  TempDirectory directory;
  directory.write("sons.dat", "zo\r\n");
  FailingTerminal terminal(way.failure);
  FixedClock clock;
  Services services(terminal, clock, make_silent_audio_sink());
  std::FILE* report_copy = std::tmpfile();
  ASSERT_NE(report_copy, nullptr);
  ProgramExit exit(services, {.console = true, .report_copy = report_copy});
  terminal.type(std::string(one_word_kept) + way.keys);

  ::testing::internal::CaptureStderr();
  const int status = exit.end(play(services.game));
  const std::string errors = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(status, way.status);
  EXPECT_EQ(terminal.restores, 1);
  EXPECT_EQ(services.files.open_count(), 0);
  EXPECT_EQ(directory.read("mots"), "zozo\r\n");
  const std::string shown = screen_text(services.screen);
  EXPECT_NE(shown.find(way.on_screen), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Hit any key to return to system") != std::string::npos, way.waits_for_key) << shown;
  EXPECT_EQ(contents(report_copy).starts_with(std::string("\r\n") + way.report_copy), *way.report_copy != 0);
  EXPECT_EQ(errors, way.failure ? "trombal: erreur inattendue: " + *way.failure + "\n" : "");
  std::fclose(report_copy);
}

// A terminal whose window has closed: nothing drawn reaches anyone.
class ClosedTerminal : public ScriptedTerminal {
 public:
  bool shows_screen() const override { return false; }
};

// A word kept on a full disk, then the window closed: the report of the
// failure at exit goes where someone may read it, and the status says it.
TEST(WayOut, AReportNoScreenShowsGoesToTheUnseenReportStream) {
  for (const bool with_copy : {false, true}) {
    SCOPED_TRACE(with_copy ? "with a copy on standard output" : "without a copy");
    TempDirectory directory;
    directory.write("sons.dat", "zo\r\n");
    ClosedTerminal terminal;
    FixedClock clock;
    Services services(terminal, clock, make_silent_audio_sink());
    std::FILE* report_copy = std::tmpfile();
    std::FILE* unseen = std::tmpfile();
    ASSERT_NE(report_copy, nullptr);
    ASSERT_NE(unseen, nullptr);
    ProgramExit exit(services, {.console = true, .report_copy = with_copy ? report_copy : nullptr, .unseen_report = unseen});
    terminal.type(" a\\dev\\full\r 2\r+");  // the keys run out: a hang-up

    EXPECT_EQ(exit.end(play(services.game)), status_after_report);
    const std::string report = "Disk full in module TROMBAL! at address ";
    // Shown once: on standard output when it has the copy, else on the
    // unseen report's stream.
    EXPECT_EQ(contents(unseen).starts_with("trombal: " + report), !with_copy) << contents(unseen);
    EXPECT_EQ(contents(report_copy).starts_with("\r\n" + report), with_copy);
    EXPECT_EQ(terminal.restores, 1);
    std::fclose(report_copy);
    std::fclose(unseen);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEnd, WayOutTest, ::testing::ValuesIn(way_outs),
                         [](const ::testing::TestParamInfo<WayOut>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace trombal
