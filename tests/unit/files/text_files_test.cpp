// File slots on real files in a fresh working directory.

#include "files/text_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "files_fixture.h"

namespace trombal {
namespace {

using testing::error_of;

class TextFiles : public testing::FilesTest {
 protected:
  FileSlots files_;
};

TEST_F(TextFiles, WrittenLinesComeBackAsFields) {
  files_.open_file("o", 2, "mots.txt");
  for (const char* word : {"trombal", "", "  espace ", "vir,gule", "\"cite"}) files_.write_line(2, word);
  files_.close_file(2);
  EXPECT_EQ(read_file("mots.txt"), "trombal\r\n\r\n  espace \r\nvir,gule\r\n\"cite\r\n");

  files_.open_file("I", 3, "MOTS.TXT");
  std::vector<std::string> fields;
  while (files_.at_end(3) == 0) fields.push_back(files_.read_field(3));
  EXPECT_EQ(fields, (std::vector<std::string>{"trombal", "", "espace", "vir", "gule", "cite\r\n"}));
}

TEST_F(TextFiles, OldContentsStayUntilTheFirstBlockThenBlocksOf512) {
  // Longer than a block, so that only cutting the file makes it 512 bytes.
  const std::string old(700, 'o');
  write_file("mots.txt", old);
  files_.open_file("o", 2, "mots.txt");
  std::size_t written = 0;
  for (int line = 0; line < 200; ++line) {
    files_.write_line(2, "abcdefg");
    written += 9;
    // Bytes reach the file only as whole blocks, once a block is full and
    // another byte comes.
    const std::uintmax_t expected = written <= 512 ? old.size() : (written - 1) / 512 * 512;
    ASSERT_EQ(size_of("mots.txt"), expected) << "after line " << line;
  }
  EXPECT_EQ(read_file("mots.txt").substr(0, 9), "abcdefg\r\n");
  files_.close_file(2);
  EXPECT_EQ(size_of("mots.txt"), written);
}

TEST_F(TextFiles, ExistingFileOpenedAndClosedIsLeftEmpty) {
  write_file("mots.txt", "old words\r\n");
  files_.open_file("o", 2, "Mots.Txt");
  EXPECT_EQ(read_file("mots.txt"), "old words\r\n");
  files_.close_file(2);
  EXPECT_EQ(read_file("mots.txt"), "");
  EXPECT_FALSE(std::filesystem::exists("MOTS.TXT"));
}

TEST_F(TextFiles, NewFilesTakeTheTypedCaseOfTheNormalisedName) {
  files_.open_file("o", 1, "Mots.txt");
  files_.open_file("o", 2, "MotsLaidsX");
  files_.open_file("o", 3, "liste.texte");
  files_.close_all();
  EXPECT_TRUE(std::filesystem::exists("Mots.txt"));
  EXPECT_TRUE(std::filesystem::exists("MotsLaid.sX"));
  EXPECT_TRUE(std::filesystem::exists("liste.tex"));
  EXPECT_EQ(files_.open_count(), 0);
}

TEST_F(TextFiles, AppendModeAddsToTheEnd) {
  write_file("mots.txt", "un\r\n");
  files_.open_file("a", 2, "mots.txt");
  files_.write_line(2, "deux");
  files_.close_file(2);
  EXPECT_EQ(read_file("mots.txt"), "un\r\ndeux\r\n");
}

TEST_F(TextFiles, SameFileForOutputIsAlreadyOpen) {
  write_file("sons.dat", "ba");
  std::filesystem::create_directory("sub");
  std::filesystem::create_symlink("sons.dat", "lien.dat");
  files_.open_file("i", 1, "sons.dat");
  for (const char* name : {"SONS.DAT", "./sons.dat", "sub\\..\\Sons.Dat", "lien.dat"}) {
    EXPECT_EQ(error_of([&] { files_.open_file("o", 2, name); }), 55) << name;
    EXPECT_FALSE(files_.is_open(2));
  }
  // Input makes no such comparison.
  files_.open_file("i", 4, "SONS.DAT");
  // A new file named twice for output: the names alone catch it.
  files_.open_file("o", 5, "nouveau.txt");
  EXPECT_EQ(error_of([&] { files_.open_file("O", 6, "NOUVEAU.TXT"); }), 55);
}

TEST_F(TextFiles, OpeningChecksInOrder) {
  write_file("sons.dat", "ba");
  files_.open_file("i", 1, "sons.dat");
  struct Case {
    std::string mode;
    int slot;
    std::string name;
    int record_length;
    int error;
  };
  const Case cases[] = {
      {"", 1, "", 0, 54},
      {"x", 1, "", 0, 54},
      {"r", 2, "sons.dat", -1, 54},   // random access files are not offered
      {"B", 2, "sons.dat", -1, 54},
      {"i", 300, "", 0, 52},          // the empty name before the slot
      {"i", 300, "a+b", 0, 64},       // the name before the slot
      {"i", 0, "pipe:", 0, 68},
      {"i", 0, "sons.dat", -1, 52},   // slot 0 is not the word game's
      {"i", 256, "sons.dat", -1, 52},
      {"i", -1, "sons.dat", -1, 52},
      {"i", 1, "absent", 0, 55},      // the open slot before the record length
      {"i", 2, "absent", 0, 5},       // the record length before the file
      {"i", 2, "absent", -2, 5},
      {"i", 2, "absent", -1, 53},
      {"input", 2, "nodir\\x", -1, 76},
  };
  for (const Case& c : cases)
    EXPECT_EQ(error_of([&] { files_.open_file(c.mode, c.slot, c.name, c.record_length); }), c.error)
        << c.mode << " " << c.slot << " " << c.name;
  EXPECT_EQ(files_.open_count(), 1);
}

TEST_F(TextFiles, HostRefusals) {
  std::filesystem::create_directory("dossier");
  struct Case {
    const char* mode;
    const char* name;
    int error;
  };
  const Case cases[] = {
      {"i", "dossier", 75}, {"o", "dossier", 75},
      {"i", "absent.txt", 53},
      {"i", "nodir\\x.txt", 76}, {"o", "nodir\\x.txt", 76},
      {"o", "absent.txt\\x", 76},
  };
  for (const Case& c : cases)
    EXPECT_EQ(error_of([&] { files_.open_file(c.mode, 1, c.name); }), c.error) << c.mode << " " << c.name;
  EXPECT_EQ(files_.open_count(), 0);
}

// Root may write and read any ordinary file, so the child that opens them
// gives up root first.
TEST_F(TextFiles, FilesWithoutPermissionAreAccessErrors) {
  write_file("lecture.txt", "x");
  write_file("secret.txt", "x");
  std::filesystem::permissions("lecture.txt", std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  std::filesystem::permissions("secret.txt", std::filesystem::perms::none);
  std::filesystem::permissions(directory_.path(), std::filesystem::perms::all);
  const auto opened_as_nobody = [](const char* mode, const char* name) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(1);
    FileSlots files;
    std::_Exit(error_of([&] { files.open_file(mode, 1, name); }));
  };
  EXPECT_EXIT(opened_as_nobody("o", "lecture.txt"), ::testing::ExitedWithCode(75), "");
  EXPECT_EXIT(opened_as_nobody("i", "secret.txt"), ::testing::ExitedWithCode(75), "");
}

TEST_F(TextFiles, FullDiskClosesTheSlotThenFails) {
  // "\dev\full" starts at the root and finds /dev/full.
  files_.open_file("o", 2, "\\DEV\\FULL");
  const std::string word(300, 'w');
  files_.write_line(2, word);
  EXPECT_EQ(error_of([&] { files_.write_line(2, word); }), 61);
  EXPECT_FALSE(files_.is_open(2));

  files_.open_file("o", 2, "\\dev\\full");
  files_.write_line(2, "short");
  EXPECT_EQ(error_of([&] { files_.close_file(2); }), 61);
  EXPECT_FALSE(files_.is_open(2));
}

TEST_F(TextFiles, CloseAllClosesEverySlotBeforeReportingAFailure) {
  files_.open_file("o", 1, "\\dev\\full");
  files_.write_line(1, "lost");
  files_.open_file("o", 2, "kept.txt");
  files_.write_line(2, "kept");
  EXPECT_EQ(error_of([&] { files_.close_all(); }), 61);
  EXPECT_EQ(files_.open_count(), 0);
  EXPECT_EQ(read_file("kept.txt"), "kept\r\n");
  files_.close_all();  // nothing left to close
}

TEST_F(TextFiles, ClosingWhatIsNotOpenDoesNothing) {
  files_.close_file(7);
  files_.close_file(0);
  files_.close_file(1000);
  files_.open_file("o", 7, "x.txt");
  files_.close_file(7);
  files_.close_file(7);
  files_.open_file("o", 7, "x.txt");  // the number is free again at once
  EXPECT_TRUE(files_.is_open(7));
}

TEST_F(TextFiles, RecordLengthReplacesTheBufferSize) {
  files_.open_file("o", 1, "petit.txt", 4);
  files_.write_line(1, "abc");  // 5 bytes: one block of 4 written
  EXPECT_EQ(size_of("petit.txt"), 4u);
  files_.close_file(1);
  EXPECT_EQ(read_file("petit.txt"), "abc\r\n");
}

// The limit on open files: 67 for output, 53 for input. Run in a child
// process, whose descriptor limit can be lowered safely.
TEST_F(TextFiles, LimitOnOpenFiles) {
  write_file("sons.dat", "ba");
  const auto with_no_descriptor_left = [](const char* mode, const char* name) {
    const int next = dup(0);
    close(next);
    const rlimit limit{static_cast<rlim_t>(next), static_cast<rlim_t>(next)};
    setrlimit(RLIMIT_NOFILE, &limit);
    FileSlots files;
    std::_Exit(error_of([&] { files.open_file(mode, 1, name); }));
  };
  EXPECT_EXIT(with_no_descriptor_left("o", "nouveau.txt"), ::testing::ExitedWithCode(67), "");
  EXPECT_EXIT(with_no_descriptor_left("i", "sons.dat"), ::testing::ExitedWithCode(53), "");
}

}  // namespace
}  // namespace trombal
