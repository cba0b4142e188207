// The program installed into a prefix of its own, as `cmake --install` puts
// it: started in an empty folder, it makes its words with the installed
// syllables and shows them over the installed backdrop, writes only the
// best-words file, there, and keeps doing so when the whole tree moves. A
// copy of the build tree's program, beside data laid out the same way, never
// reads it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_steps.h"
#include "harness.h"
#include "piped_run.h"
#include "support/file_bytes.h"
#include "support/temp_directory.h"

namespace trombal::e2e {
namespace {

namespace fs = std::filesystem;

using testing::read_bytes;

void write(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  testing::write_bytes(path, bytes);
}

class InstalledProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One install for the suite: it copies the program, data and manual.
    prefix_ = new testing::TempDirectory;
    const PipedResult install =
        run_piped({CMAKE_COMMAND, "--install", TROMBAL_BUILD_DIR, "--prefix", root().string()});
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    // One syllable, so that every word shows where it came from.
    write(root() / "share/trombal/sons.dat", "zorg\r\n");
  }
  static void TearDownTestSuite() {
    delete prefix_;
    prefix_ = nullptr;
  }
  static fs::path root() { return prefix_->path() / "tree"; }

  // An empty folder to start the program in.
  fs::path empty_folder() const {
    const fs::path folder = work_.path() / "jeu";
    fs::create_directories(folder);
    return folder;
  }

  static testing::TempDirectory* prefix_;
  testing::TempDirectory work_;
};

testing::TempDirectory* InstalledProgram::prefix_ = nullptr;

TEST_F(InstalledProgram, PlaysInAnEmptyFolderWithItsInstalledFiles) {
  ASSERT_FALSE(HasFatalFailure());
  const fs::path folder = empty_folder();
  SessionOptions options = frozen_session();
  options.working_directory = folder.string();
  options.command = {(root() / "bin/trombal").string()};
  Session session(options);

  go_to_menu(session);
  enter_dialogue(session, "MOTS.TXT");
  leave_instructions(session);
  show_word(session, "2", "zorgzorg");
  answer_word(session, "+");
  leave_dialogue(session);
  // The viewer shows the kept word over the installed backdrop.
  enter_viewer(session, "MOTS.TXT");
  expect_screen(
      session,
      [](const Session& s) {
        return s.row_text(2).find("LE MONTREUR DE MOTS LAIDS") != std::string::npos &&
               s.row_text(11).find("Z O R G Z O R G") != std::string::npos;
      },
      "the kept word over the installed backdrop");
  session.send(" ");
  await_menu(session);
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);

  // Only the best-words file was written, in the current folder; the
  // installed copies are as they were.
  EXPECT_EQ(read_bytes(folder / "MOTS.TXT"), "zorgzorg\r\n");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(read_bytes(root() / "share/trombal/sons.dat"), "zorg\r\n");
}

TEST_F(InstalledProgram, FindsItsRudeWordsBesideItsSyllables) {
  ASSERT_FALSE(HasFatalFailure());
  PipedOptions options;
  options.directory = empty_folder().string();
  const PipedResult result = run_piped({(root() / "bin/trombal").string(), "-n", "1", "-s", "1", "--clean"}, options);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "zorg\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_GT(read_bytes(root() / "share/trombal/grossier.txt").size(), 0u);
}

TEST_F(InstalledProgram, PrintsWordsFromItsInstalledSyllables) {
  ASSERT_FALSE(HasFatalFailure());
  PipedOptions options;
  options.directory = empty_folder().string();
  const PipedResult result = run_piped({(root() / "bin/trombal").string(), "-n", "2", "-s", "1-2"}, options);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out == "zorg\nzorg\n" || result.out == "zorgzorg\nzorg\n" ||
              result.out == "zorg\nzorgzorg\n" || result.out == "zorgzorg\nzorgzorg\n")
      << result.out;
  // A sons.dat of the current folder comes first.
  write(empty_folder() / "sons.dat", "ici\r\n");
  EXPECT_EQ(run_piped({(root() / "bin/trombal").string(), "-n", "1", "-s", "1"}, options).out, "ici\n");
}

TEST_F(InstalledProgram, SaysWhereItLookedWhenSonsDatIsMissingEverywhere) {
  ASSERT_FALSE(HasFatalFailure());
  const fs::path installed = root() / "share/trombal/sons.dat";
  fs::rename(installed, root() / "share/trombal/ailleurs.dat");
  PipedOptions options;
  options.directory = empty_folder().string();
  const PipedResult result = run_piped({(root() / "bin/trombal").string(), "-n", "1"}, options);
  fs::rename(root() / "share/trombal/ailleurs.dat", installed);
  EXPECT_EQ(result.err, "trombal: fichier de syllabes sons.dat introuvable dans le dossier courant ni dans " +
                            (fs::canonical(root()) / "share/trombal").string() + "\n");
  EXPECT_EQ(result.status, 1);
}

TEST_F(InstalledProgram, FindsItsFilesWhenTheTreeMoves) {
  ASSERT_FALSE(HasFatalFailure());
  const fs::path moved = prefix_->path() / "ailleurs";
  fs::rename(root(), moved);
  PipedOptions options;
  options.directory = empty_folder().string();
  const PipedResult result = run_piped({(moved / "bin/trombal").string(), "-n", "1", "-s", "3"}, options);
  fs::rename(moved, root());
  EXPECT_EQ(result.out, "zorgzorgzorg\n");
  EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(InstalledProgram, ABuildTreesProgramNeverReadsItsNeighboursData) {
  ASSERT_FALSE(HasFatalFailure());
  // The build tree's program beside its CMakeCache.txt, in a folder named
  // like an install's, with data where an install would have it.
  const fs::path tree = work_.path() / "construit";
  fs::create_directories(tree / "bin");
  fs::copy_file(TROMBAL_BINARY, tree / "bin/trombal");
  write(tree / "bin/CMakeCache.txt", "");
  write(tree / "share/trombal/sons.dat", "zorg\r\n");
  PipedOptions options;
  options.directory = empty_folder().string();
  const PipedResult result = run_piped({(tree / "bin/trombal").string(), "-n", "1"}, options);
  EXPECT_EQ(result.err, "trombal: fichier de syllabes sons.dat introuvable dans le dossier courant\n");
  EXPECT_EQ(result.status, 1);
}

}  // namespace
}  // namespace trombal::e2e
