// Windows smaller than the screen: the program asks the terminal once to
// make it 80x25 and gives the window back its size at the end; where the
// terminal does not grow it shows, centred, the request for a larger window
// and the way out, drops keys typed blind, and ends on Ctrl+C through its
// normal way out.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exit_steps.h"
#include "harness.h"

namespace trombal::e2e {
namespace {

using namespace exiting;

const std::string request_utf8 = "Agrandissez la fen\u00EAtre \u00E0 80 \u00D7 25 au moins";
const std::string request_ascii = "Agrandissez la fenetre a 80 x 25 au moins";
const std::string way_out = "Ctrl+C pour quitter";
constexpr int request_length = 41;  // characters, both forms

// Whether the window shows the request and the way out, each centred on its
// row, the two rows centred in the window, and nothing else.
::testing::AssertionResult request_shown(const Session& session, const std::string& request) {
  const int top = (session.rows() - 2) / 2 + 1;
  const auto centred = [&](const std::string& text, int length) {
    const int left = (session.columns() - length) / 2;
    return std::string(left, ' ') + text + std::string(session.columns() - left - length, ' ');
  };
  for (int row = 1; row <= session.rows(); ++row) {
    std::string expected(session.columns(), ' ');
    if (row == top) expected = centred(request, request_length);
    if (row == top + 1) expected = centred(way_out, static_cast<int>(way_out.size()));
    if (session.row_characters(row) != expected)
      return ::testing::AssertionFailure() << "row " << row << " holds \"" << session.row_characters(row)
                                           << "\", not \"" << expected << "\"\n"
                                           << session.picture();
  }
  return ::testing::AssertionSuccess();
}

bool request_on_screen(const Session& session, const std::string& request) {
  return static_cast<bool>(request_shown(session, request));
}

SessionOptions window(int rows, int columns) {
  SessionOptions options;
  options.rows = rows;
  options.columns = columns;
  return options;
}

// One cell too narrow or too short: the terminal is asked once for a window
// of 80x25 at least; this one does not grow, so the request shows, keys
// typed at it are dropped, and a hang-up still ends the program.
TEST(SmallWindow, AsksTheTerminalOnceThenTheUserAndDropsKeys) {
  for (const auto& [rows, columns] : {std::pair{25, 79}, std::pair{24, 80}, std::pair{20, 70}}) {
    SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(columns));
    Session session(window(rows, columns));
    ASSERT_TRUE(session.wait_for([](const Session& s) { return request_on_screen(s, request_utf8); }, first_screen))
        << request_shown(session, request_utf8).message();
    session.settle();
    EXPECT_TRUE(request_shown(session, request_utf8));
    EXPECT_FALSE(session.cursor_visible());
    EXPECT_EQ(session.size_requests(), (std::vector<SizeRequest>{{25, 80}}));
    session.send("x");
    session.send("c");
    session.settle(300ms);
    EXPECT_TRUE(session.running()) << "the \"c\" typed blind does not end the program";
    EXPECT_TRUE(request_shown(session, request_utf8));
    session.hang_up();
    EXPECT_EQ(session.wait_exit(), 0);
    EXPECT_EQ(session.size_requests().size(), 1u) << "no size is asked for at the end: none was granted";
  }
}

// The window made large enough brings the screen back as it was; made
// smaller again, the request returns, and the terminal is not asked again.
TEST(SmallWindow, ScreenComesBackWhenTheWindowGrows) {
  Session session(window(20, 70));
  ASSERT_TRUE(session.wait_for([](const Session& s) { return request_on_screen(s, request_utf8); }, first_screen))
      << session.picture();
  session.resize(30, 100);
  ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S")) << session.picture();
  session.send("x");
  ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
  EXPECT_EQ(session.cell(1, 1).character, 0xDF);
  EXPECT_EQ(session.row_text(5).substr(80), std::string(20, ' ')) << "nothing right of the screen";
  session.resize(24, 80);
  ASSERT_TRUE(session.wait_for([](const Session& s) { return request_on_screen(s, request_utf8); })) << session.picture();
  session.resize(25, 80);
  ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0) << session.picture();
  EXPECT_EQ(session.size_requests(), (std::vector<SizeRequest>{{25, 80}})) << "asked once, at the start";
}

// Ctrl+C at the request ends the program as menu "c" would: the words kept
// before the window shrank are on disk, the terminal is given back.
TEST(SmallWindow, CtrlCAtTheRequestEndsTheProgramWithTheKeptWords) {
  Session session;
  ASSERT_NO_FATAL_FAILURE(reach_number_prompt(session, "mots"));
  const std::string word = keep_a_word(session);
  session.resize(24, 80);
  ASSERT_TRUE(session.wait_for([](const Session& s) { return request_on_screen(s, request_utf8); })) << session.picture();
  session.send(Session::ctrl_c);
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  EXPECT_EQ(file_any_case(session, "mots").value_or("missing"), word + "\r\n");
  EXPECT_TRUE(terminal_restored(session));
}

// A terminal that takes the request: the title comes at once, without a
// resize by hand, and the window gets its own size back at the end. A wider
// window keeps its width.
TEST(SmallWindow, TerminalThatTakesTheRequestShowsTheTitleAndGetsItsSizeBack) {
  for (const auto& [rows, columns] : {std::pair{24, 80}, std::pair{12, 120}}) {
    SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(columns));
    SessionOptions options = window(rows, columns);
    options.takes_size_requests = true;
    Session session(options);
    ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S", first_screen)) << session.picture();
    const std::vector<SizeRequest> grown{{25, columns}};
    EXPECT_EQ(session.size_requests(), grown);
    EXPECT_EQ(session.rows(), 25);
    session.send(" ");
    ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
    session.send("c");
    ASSERT_EQ(session.wait_exit(), 0) << session.picture();
    const std::vector<SizeRequest> given_back{{25, columns}, {rows, columns}};
    EXPECT_EQ(session.size_requests(), given_back);
    EXPECT_EQ(session.rows(), rows);
    EXPECT_TRUE(terminal_restored(session));
  }
}

// A window the user resized after the program made it larger is left as
// the user made it.
TEST(SmallWindow, WindowResizedByTheUserIsNotGivenBack) {
  SessionOptions options = window(24, 80);
  options.takes_size_requests = true;
  Session session(options);
  ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S", first_screen)) << session.picture();
  session.resize(40, 100);
  session.settle();
  session.send(" ");
  ASSERT_TRUE(session.wait_for_text(12, 28, "c) Quitter Trombal")) << session.picture();
  session.send("c");
  ASSERT_EQ(session.wait_exit(), 0) << session.picture();
  EXPECT_EQ(session.size_requests(), (std::vector<SizeRequest>{{25, 80}}));
  EXPECT_EQ(session.rows(), 40);
}

// A terminal that decodes no UTF-8 gets the request in ASCII.
TEST(SmallWindow, EightBitTerminalGetsTheRequestInAscii) {
  SessionOptions options = window(24, 80);
  options.utf8 = false;
  options.extra_env = {"LC_ALL=C"};
  Session session(options);
  ASSERT_TRUE(session.wait_for([](const Session& s) { return request_on_screen(s, request_ascii); }, first_screen))
      << request_shown(session, request_ascii).message();
  session.send(Session::ctrl_c);
  EXPECT_EQ(session.wait_exit(), 0) << session.picture();
}

}  // namespace
}  // namespace trombal::e2e
