// A file that cannot be written whole is cut back to its last whole line:
// what a reader finds never ends inside a word. The host's write is
// replaced by one with a budget of bytes, and a real full file system is
// tried when the tests may mount one.

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "files/text_files.h"
#include "files_fixture.h"

namespace trombal {
namespace {

using testing::error_of;

// The bytes the stand-in write still takes, and how it fails after them.
std::size_t room = 0;
int failure = ENOSPC;

ssize_t write_within_room(int fd, const void* bytes, std::size_t size) {
  if (room == 0) {
    errno = failure;
    return -1;
  }
  const std::size_t put = std::min(size, room);
  room -= put;
  return ::write(fd, bytes, put);
}

// A 40-letter word of the n-th letter: 42 bytes a line with its CR LF, so
// that a 512-byte block ends inside the 13th line.
std::string word(int n) { return std::string(40, static_cast<char>('a' + n % 26)); }

std::string lines(int first, int count) {
  std::string text;
  for (int n = first; n < first + count; ++n) text += word(n) + "\r\n";
  return text;
}

struct FullDiskCase {
  const char* name;
  const char* mode;
  const char* before;  // the file's contents before it is opened
  int words;           // lines written
  std::size_t room;    // bytes the disk takes
  int failure;         // errno of the write that fails
  int error;           // raised by the write or the close, 0 for none
  std::string after;   // the file's contents once it is closed
};

const FullDiskCase full_disk_cases[] = {
    {"NoRoomAtAll", "o", "old\r\n", 3, 0, ENOSPC, 61, ""},
    {"RoomForPartOfAWord", "o", "", 3, 42 + 20, ENOSPC, 61, lines(0, 1)},
    {"RoomUpToALineEnd", "o", "", 3, 2 * 42, ENOSPC, 61, lines(0, 2)},
    {"RoomForEverything", "o", "", 3, 3 * 42, ENOSPC, 0, lines(0, 3)},
    // The first block went out whole and ended inside a line; the failure
    // of the next takes that line's start back too.
    {"ABlockEndingInsideALineThenNone", "o", "", 20, 512, ENOSPC, 61, lines(0, 12)},
    {"AFailureOtherThanAFullDisk", "o", "", 3, 42 + 20, EIO, 75, lines(0, 1)},
    // What the appended file held is not taken back, whole line or not.
    {"AppendedToAFileWithoutALineEnd", "a", "old", 3, 42 + 20, ENOSPC, 61, "old" + lines(0, 1)},
};

void PrintTo(const FullDiskCase& test, std::ostream* out) { *out << test.name; }

class FullDisk : public testing::FilesTest, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDisk, LeavesTheFileOnItsLastWholeLine) {
  const FullDiskCase& test = GetParam();
  write_file("mots.txt", test.before);
  room = test.room;
  failure = test.failure;
  FileSlots files({}, &write_within_room);
  files.open_file(test.mode, 1, "mots.txt");
  const int error = error_of([&] {
    for (int n = 0; n < test.words; ++n) files.write_line(1, word(n));
    files.close_file(1);
  });
  EXPECT_EQ(error, test.error);
  EXPECT_FALSE(files.is_open(1));
  EXPECT_EQ(read_file("mots.txt"), test.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, FullDisk, ::testing::ValuesIn(full_disk_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A device cannot be cut back: /dev/full loses the block, and says so.
TEST_F(FullDisk, ADeviceIsNotCut) {
  FileSlots files;
  files.open_file("o", 1, "\\dev\\full");
  files.write_line(1, word(0));
  EXPECT_EQ(error_of([&] { files.close_file(1); }), 61);
}

// A tmpfs of 64 KiB, filled up but for `free_bytes`; skipped when this
// process may not mount one (not root, or in a container that forbids it).
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::filesystem::path& where, std::size_t free_bytes) : where_(where) {
    std::filesystem::create_directory(where_);
    if (::mount("tmpfs", where_.c_str(), "tmpfs", 0, "size=64k") != 0) return;
    mounted_ = true;
    std::ofstream filler(where_ / "filler", std::ios::binary);
    filler << std::string(64 * 1024 - free_bytes, 'x');
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path where_;
  bool mounted_ = false;
};

// On tmpfs, with no page free, nothing is written; with one, the block
// that crosses into a second page is written short. Either way the file
// holds the first lines, whole, and the failure is raised.
TEST_F(FullDisk, ARealFullFileSystemKeepsWholeLines) {
  for (const std::size_t free_bytes : {std::size_t{0}, std::size_t{4096}}) {
    SCOPED_TRACE(free_bytes);
    const std::string folder = "d" + std::to_string(free_bytes);  // a name of 8 letters at most
    SmallFileSystem disk(std::filesystem::absolute(folder), free_bytes);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (the test needs root)";
    FileSlots files;
    const std::string name = folder + "\\mots.txt";
    files.open_file("o", 1, name);
    constexpr int words = 200;  // 8,400 bytes
    const int error = error_of([&] {
      for (int n = 0; n < words; ++n) files.write_line(1, word(n));
      files.close_file(1);
    });
    EXPECT_EQ(error, 61);
    const std::string written = read_file(folder + "/mots.txt");
    const std::size_t whole = written.size() / 42;
    EXPECT_EQ(written, lines(0, static_cast<int>(whole)));
    EXPECT_EQ(whole, free_bytes / 42);
  }
}

}  // namespace
}  // namespace trombal
