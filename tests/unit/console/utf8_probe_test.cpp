// The choice between UTF-8 and an 8-bit terminal from the terminal's cursor
// reports, and the reports taken out of what the terminal sent.

#include "console/terminal/utf8_probe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace trombal {
namespace {

TEST(Utf8Probe, ChoiceFromTheCursorReports) {
  const struct {
    const char* what;
    std::vector<CursorReport> reports;
    bool utf8;
  } cases[] = {
      {"no answer keeps UTF-8", {}, true},
      {"one answer keeps UTF-8", {{5, 1}}, true},
      {"one column: UTF-8", {{5, 1}, {5, 2}}, true},
      {"two columns: 8-bit", {{5, 1}, {5, 3}}, false},
      {"three columns: 8-bit", {{12, 1}, {12, 4}}, false},
      {"a move from any column counts", {{1, 40}, {1, 42}}, false},
      {"no move keeps UTF-8", {{5, 1}, {5, 1}}, true},
      {"another row keeps UTF-8", {{25, 1}, {24, 3}}, true},
      {"a third report is not looked at", {{5, 1}, {5, 2}, {5, 9}}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(terminal_decodes_utf8(c.reports), c.utf8) << c.what;
}

TEST(Utf8Probe, ReportsAreTakenOutAndTypedKeysKeptInOrder) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<CursorReport> reports;
    std::string other;
  } cases[] = {
      {"nothing", "", {}, ""},
      {"two reports", "\x1b[5;1R\x1b[5;3R", {{5, 1}, {5, 3}}, ""},
      {"keys around and between", "a\x1b[12;1Rb\x1b[12;2Rc", {{12, 1}, {12, 2}}, "abc"},
      {"an arrow key is no report", "\x1b[A\x1b[7;80R", {{7, 80}}, "\x1b[A"},
      {"an Esc typed before a report", "\x1b\x1b[3;1R", {{3, 1}}, "\x1b"},
      {"an incomplete report stays", "\x1b[5;1R\x1b[5;", {{5, 1}}, "\x1b[5;"},
      {"a report without a column", "\x1b[5R", {}, "\x1b[5R"},
      {"a function key with parameters", "\x1b[15;2~", {}, "\x1b[15;2~"},
  };
  for (const auto& c : cases) {
    const TerminalAnswers answers = split_cursor_reports(c.bytes);
    EXPECT_EQ(answers.reports, c.reports) << c.what;
    EXPECT_EQ(answers.other, c.other) << c.what;
  }
}

}  // namespace
}  // namespace trombal
