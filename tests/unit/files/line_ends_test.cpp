// Which line ends make a field file's lines run together, as the field
// reader reads them (a CR ends a field, a lone LF is dropped).

#include "files/line_ends.h"

#include <gtest/gtest.h>

#include <string>

namespace trombal {
namespace {

TEST(LinesRunTogether, OnlyALoneLineFeedBetweenTwoFieldsJoinsThem) {
  struct Case {
    std::string bytes;
    bool joined;
  };
  const Case cases[] = {
      {"ba\nbe\nbo\n", true},          // typed on Linux: one field "babebo"
      {"ba\nbe", true},
      {"ba, be\nbo,bu", true},         // "be" and "bo" become "bebo"
      {"ba\n\rbe", true},              // the CR right after a lone LF goes with it
      {"ba\n  be", true},
      {"ba\r\nbe\r\nbo\r\n", false},   // the file's own line ends
      {"ba\rbe", false},
      {"ba,be,bo\n", false},           // a last LF joins nothing
      {"ba\r\nbe\n", false},
      {"ba\n\n\n", false},
      {"ba,\nbe", false},              // a comma ended the field first
      {"ba\r\n\nbe", false},           // a blank LF line after a CR LF: dropped
      {"\n\nba", false},
      {"\"b\na\",be", false},          // a quoted field keeps its LF
      {"\"ba\"\nbe", false},           // after the quote, the LF starts the next field
      {"ba\n\x1A" "be", false},        // Ctrl+Z ends the data
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(lines_run_together(c.bytes), c.joined) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace trombal
