// The one opener and the bounded reader of text files: each fault found
// on the open file, none of them waiting (the FIFO has no writer, /dev/zero
// never ends).

#include "files/bounded_text.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "encoding/charset_conversion.h"
#include "files/file_error.h"
#include "files_fixture.h"

namespace trombal {
namespace {

using BoundedText = testing::FilesTest;

struct Fault {
  FileFault fault;
  int err;
};

// The fault of reading `path` whole, or nothing when it reads.
std::optional<Fault> fault_of(const std::string& path, bool regular_only = true) {
  try {
    read_bounded_text(open_for_reading(path, regular_only));
    return std::nullopt;
  } catch (const FileError& error) {
    return Fault{error.fault(), error.error_number()};
  }
}

TEST_F(BoundedText, ReadsATextWholeAndRefusesEachFaultOnTheOpenFile) {
  write_file("mots", "abaissé\r\ncœur\nzèbre");
  EXPECT_EQ(read_text_file("mots"), "abaissé\r\ncœur\nzèbre");
  // A line of exactly the bound, its CR counted, passes; one byte more does not.
  write_file("bord", "mot\n" + std::string(longest_line - 1, 'a') + "\r\n");
  write_file("longue", "mot\n" + std::string(longest_line + 1, 'a') + "\n");
  write_file("derniere", "mot\n" + std::string(longest_line + 1, 'a'));  // without LF
  write_file("illisible", "mot\n");
  ::chmod("illisible", 0);
  std::filesystem::create_directory("dossier");
  ASSERT_EQ(::mkfifo("tube", 0600), 0);
  {
    // Its size alone refuses it: nothing of it is read.
    const int fd = ::open("enorme", O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(largest_text_file + 1)), 0);
    ::close(fd);
  }
  struct Case {
    const char* path;
    std::optional<FileFault> fault;
    int err;
  };
  std::vector<Case> cases = {
      {"bord", std::nullopt, 0},
      {"absent", FileFault::cannot_open, ENOENT},
      {"dossier", FileFault::folder, EISDIR},
      {"tube", FileFault::not_regular, 0},
      {"/dev/zero", FileFault::not_regular, 0},
      {"longue", FileFault::long_line, 0},
      {"derniere", FileFault::long_line, 0},
      {"enorme", FileFault::too_large, 0},
      {"/proc/self/mem", FileFault::cannot_read, EIO},  // regular, and its first page unreadable
  };
  if (::geteuid() != 0) cases.push_back({"illisible", FileFault::cannot_open, EACCES});  // root reads it anyway
  for (const Case& c : cases) {
    const std::optional<Fault> found = fault_of(c.path);
    ASSERT_EQ(found.has_value(), c.fault.has_value()) << c.path;
    if (!found) continue;
    EXPECT_EQ(found->fault, *c.fault) << c.path;
    EXPECT_EQ(found->err, c.err) << c.path;
  }
}

// A word list in its own character set comes in UTF-8; without one its
// bytes are as they are, Latin-1 ones too (the list's reader counts them).
TEST_F(BoundedText, ReadsAFileInTheCharacterSetItIsWrittenIn) {
  write_file("svenska", "bl\xE5" "b\xE4r\n\xF6" "ga\n");
  EXPECT_EQ(read_text_file_in("svenska", "ISO-8859-1"), "blåbär\nöga\n");
  EXPECT_EQ(read_text_file_in("svenska", ""), "bl\xE5" "b\xE4r\n\xF6" "ga\n");
  EXPECT_THROW(read_text_file_in("svenska", "ASCII"), CharsetError);
  EXPECT_THROW(read_text_file_in("svenska", "NO-SUCH-SET"), CharsetError);
  EXPECT_THROW(read_text_file_in("absent", "ISO-8859-1"), FileError);
}

TEST_F(BoundedText, OpensAFifoWithoutAWriterWhenAnyFileWillDoButNeverAFolder) {
  ASSERT_EQ(::mkfifo("tube", 0600), 0);
  EXPECT_GE(open_for_reading("tube", false).fd(), 0);
  std::filesystem::create_directory("dossier");
  EXPECT_EQ(fault_of("dossier", false)->fault, FileFault::folder);
}

}  // namespace
}  // namespace trombal
