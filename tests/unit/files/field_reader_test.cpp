// Reading fields back as the loading loop does: while at_end is 0, one
// read_field.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "files/text_files.h"
#include "files_fixture.h"

namespace trombal {
namespace {

using testing::error_of;

struct Reading {
  std::vector<std::string> fields;
  int error = 0;  // the error that ended the loop, 0 when at_end ended it
};

class FieldReader : public testing::FilesTest {
 protected:
  Reading read_all(const std::string& bytes) {
    write_file("fields.txt", bytes);
    files_.open_file("i", 1, "fields.txt");
    Reading reading;
    reading.error = error_of([&] {
      while (files_.at_end(1) == 0) reading.fields.push_back(files_.read_field(1));
    });
    files_.close_file(1);
    return reading;
  }
  FileSlots files_;
};

TEST_F(FieldReader, FieldSyntax) {
  struct Case {
    std::string bytes;
    std::vector<std::string> fields;
    int error;
  };
  const Case cases[] = {
      {"ba,be,bi\r\nbo\r\n", {"ba", "be", "bi", "bo"}, 0},
      {"ba,be,bi\r\nbo", {"ba", "be", "bi", "bo"}, 0},
      {"  ba ,\tbe  \r\n", {"ba", "be"}, 0},
      {"\"ba, be\"\r\n", {"ba, be"}, 0},
      {"\"ba\"xy,be\r\n", {"ba", "xy", "be"}, 0},
      {"\"ba\r\nbe\"\r\n", {"ba\r\nbe"}, 0},
      {"ba\nbe\n", {"babe"}, 0},
      {"ba\n\rbe\r\n", {"babe"}, 0},
      {"ba,\r\n", {"ba", ""}, 0},
      {"ba\r\n\r\n", {"ba", ""}, 0},
      {"ba\r\rbe\r\n", {"ba", "", "be"}, 0},
      {"ba\r\n\x1Ajunk\r\n", {"ba"}, 0},
      {"ba\r\n  ", {"ba"}, 62},
      {"", {}, 0},
      // Further edges.
      {std::string("b\0a,\"x\0y\"\r\n", 11), {"ba", "xy"}, 0},  // NUL bytes are dropped
      {"ba\t ,be", {"ba\t", "be"}, 0},               // trailing tabs stay
      {"\t\"ab\"cd,x", {"ab", "x"}, 0},              // a quote after leading tabs
      {"\"open ended", {"open ended"}, 0},           // no closing quote
      {"\"ba\"  ,be", {"ba", "be"}, 0},
      {"\"ba\"  \r\nbe", {"ba", "be"}, 0},
      {"ba\x1A,be", {"ba"}, 0},                      // Ctrl+Z inside a field ends it
      {"ba\n\r\r\nbe", {"ba", "be"}, 0},             // LF and the CR behind it dropped; CR LF ends
  };
  for (const Case& c : cases) {
    const Reading reading = read_all(c.bytes);
    EXPECT_EQ(reading.fields, c.fields) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(reading.error, c.error) << ::testing::PrintToString(c.bytes);
  }
}

TEST_F(FieldReader, FieldsAcrossBlockBoundaries) {
  // The CR ends block one; the byte after it comes from block two and is
  // given back for the next field.
  const std::string first(511, 'a');
  EXPECT_EQ(read_all(first + "\rb").fields, (std::vector<std::string>{first, "b"}));
  const std::string quoted = "\"" + std::string(600, 'q') + "\"";
  EXPECT_EQ(read_all(quoted + "x").fields, (std::vector<std::string>{std::string(600, 'q'), "x"}));
}

TEST_F(FieldReader, RawFieldLimit) {
  const std::string longest(32766, 'x');
  EXPECT_EQ(read_all(longest + ",y").fields, (std::vector<std::string>{longest, "y"}));
  EXPECT_EQ(read_all(longest + "x,y").error, 5);
  EXPECT_EQ(read_all("\"" + std::string(32765, 'x') + "\"").error, 0);
  EXPECT_EQ(read_all("\"" + std::string(32766, 'x') + "\"").error, 5);
  // Ten megabytes without a field end stop at the limit.
  EXPECT_EQ(read_all(std::string(10'000'000, 'z')).error, 5);
  // Ten megabytes of spaces are skipped, then nothing is left.
  EXPECT_EQ(read_all(std::string(10'000'000, ' ')).error, 62);
}

// Dropped bytes count against the limit as kept ones do, so that a stream
// of them (a sons.dat linked to /dev/zero) ends with error 5.
TEST_F(FieldReader, DroppedBytesCountAgainstTheLimit) {
  const std::string nul(1, '\0');
  struct Case {
    const char* what;
    std::string bytes;
    int error;
  };
  const Case cases[] = {
      {"NULs, one short of the limit", std::string(32000, 'x') + std::string(766, '\0') + ",y", 0},
      {"NULs, at the limit", std::string(32000, 'x') + std::string(767, '\0') + ",y", 5},
      {"lone LFs at the limit", std::string(32767, '\n'), 5},
      {"an LF CR run at the limit", [] {
         std::string run;
         while (run.size() < 32768) run += "\n\r";
         return run;
       }(), 5},
      {"ten megabytes of NUL", std::string(10'000'000, '\0'), 5},
      {"a quoted field of NULs", "\"" + std::string(10'000'000, '\0'), 5},
      {"a quoted field, NULs one short", "\"" + std::string(32765, '\0') + "\"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(read_all(c.bytes).error, c.error) << c.what;
}

TEST_F(FieldReader, ReadingOnAfterTheEnd) {
  write_file("two.txt", "ba\r\n");
  files_.open_file("I", 3, "two.txt");
  EXPECT_EQ(files_.read_field(3), "ba");
  EXPECT_EQ(files_.at_end(3), -1);
  EXPECT_EQ(files_.at_end(3), -1);
  EXPECT_EQ(error_of([&] { files_.read_field(3); }), 62);
}

TEST_F(FieldReader, WrongSlotOrMode) {
  write_file("in.txt", "ba");
  files_.open_file("i", 1, "in.txt");
  files_.open_file("o", 2, "out.txt");
  struct Case {
    const char* what;
    std::function<void()> call;
    int error;
  };
  const Case cases[] = {
      {"at_end, slot not open", [&] { files_.at_end(4); }, 52},
      {"at_end, output slot", [&] { files_.at_end(2); }, 54},
      {"read_field, slot 0", [&] { files_.read_field(0); }, 52},
      {"read_field, slot 256", [&] { files_.read_field(256); }, 52},
      {"read_field, output slot", [&] { files_.read_field(2); }, 62},
      {"write_line, input slot", [&] { files_.write_line(1, "x"); }, 54},
      {"write_line, slot not open", [&] { files_.write_line(9, "x"); }, 52},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(c.call), c.error) << c.what;
  EXPECT_EQ(files_.read_field(1), "ba");  // the refusals left the slots alone
}

}  // namespace
}  // namespace trombal
