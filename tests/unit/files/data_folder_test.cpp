// Telling an installed program from one in a build tree, and the program's
// own files read from the installed data folder when the current folder
// lacks them.

#include "files/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "files/screen_image.h"
#include "files/text_files.h"
#include "files_fixture.h"

namespace trombal {
namespace {

namespace fs = std::filesystem;
using testing::error_of;

class DataFolder : public testing::FilesTest {
 protected:
  // A file under the test's directory, with its folders.
  fs::path make(const fs::path& relative, const std::string& bytes = "x") {
    const fs::path path = directory_.path() / relative;
    fs::create_directories(path.parent_path());
    write_file(path.string(), bytes);
    return path;
  }
  const InstallLayout usual{"bin", "../share/trombal"};
  const InstallLayout debian{"games", "../share/games/trombal"};
};

TEST_F(DataFolder, InstalledWhenTheFolderEndsWithTheBindir) {
  const fs::path root = directory_.path();
  EXPECT_EQ(installed_data_folder(root / "bin/trombal", usual), root / "share/trombal");
  EXPECT_EQ(installed_data_folder(root / "usr/games/trombal", debian), root / "usr/share/games/trombal");
  EXPECT_EQ(installed_data_folder("/usr/games/trombal", {"/usr/games", "../share/games/trombal"}),
            fs::path("/usr/share/games/trombal"));
  EXPECT_EQ(installed_data_folder(root / "opt/x/bin/trombal", {"x/bin/", "../../lib/trombal"}),
            root / "opt/lib/trombal");
}

TEST_F(DataFolder, NotInstalledInABuildTree) {
  const fs::path root = directory_.path();
  // The build tree's program sits in the build folder, whatever its name...
  EXPECT_EQ(installed_data_folder(root / "build/trombal", usual), fs::path());
  EXPECT_EQ(installed_data_folder(root / "build-asan/trombal", usual), fs::path());
  EXPECT_EQ(installed_data_folder(root / "games/trombal", usual), fs::path());
  EXPECT_EQ(installed_data_folder("trombal", {"", "../share/trombal"}), fs::path());
  // ... and even a build folder named like the bindir holds CMakeCache.txt.
  make("bin/CMakeCache.txt");
  make("share/trombal/sons.dat");
  EXPECT_EQ(installed_data_folder(root / "bin/trombal", usual), fs::path());
  // A relative path is never taken for an installed tree.
  EXPECT_EQ(installed_data_folder("bin/trombal", usual), fs::path());
}

TEST_F(DataFolder, TheRunningTestIsNotInstalled) {
  EXPECT_EQ(own_installed_data_folder(), fs::path());
}

std::vector<std::string> fields_of(FileSlots& files, int slot) {
  std::vector<std::string> fields;
  while (files.at_end(slot) == 0) fields.push_back(files.read_field(slot));
  return fields;
}

TEST_F(DataFolder, ProgramFileFromTheCurrentFolderFirst) {
  const fs::path data = make("share/sons.dat", "installe\r\n").parent_path();
  write_file("Sons.Dat", "local\r\n");
  FileSlots files(data.string());
  files.open_program_file(1, "sons.dat");
  EXPECT_EQ(fields_of(files, 1), std::vector<std::string>{"local"});
}

TEST_F(DataFolder, ProgramFileFromTheDataFolderWhenAbsent) {
  const fs::path data = make("share/sons.dat", "installe\r\n").parent_path();
  FileSlots files(data.string());
  files.open_program_file(1, "sons.dat");
  EXPECT_EQ(fields_of(files, 1), std::vector<std::string>{"installe"});
  // It keeps the current folder's name: a best-words file named after it
  // is refused as beside a local copy, and nothing is written anywhere.
  EXPECT_EQ(error_of([&] { files.open_file("o", 2, "SONS.DAT"); }), error_number::already_open);
  files.close_all();
  EXPECT_FALSE(fs::exists("sons.dat"));
  EXPECT_EQ(read_file((data / "sons.dat").string()), "installe\r\n");
}

TEST_F(DataFolder, MissingEverywhereIsTheCurrentFoldersError) {
  const fs::path data = directory_.path() / "share";
  fs::create_directories(data);
  FileSlots files(data.string());
  EXPECT_EQ(error_of([&] { files.open_program_file(1, "sons.dat"); }), error_number::not_found);
  // An installed copy that cannot be read says so.
  fs::create_directory(data / "sons.dat");
  EXPECT_EQ(error_of([&] { files.open_program_file(1, "sons.dat"); }), error_number::access_error);
}

TEST_F(DataFolder, AnUnreadableLocalFileIsNeverPassedOver) {
  const fs::path data = make("share/sons.dat").parent_path();
  fs::create_directory("sons.dat");
  FileSlots files(data.string());
  EXPECT_EQ(error_of([&] { files.open_program_file(1, "sons.dat"); }), error_number::access_error);
}

TEST_F(DataFolder, OnlyTheProgramsOwnFilesFallBack) {
  const fs::path data = make("share/mots.txt", "installe\r\n").parent_path();
  make("share/montreur.000", std::string("\xFD\x00\xB8\x00\x00\x02\x00", 7) + "A\x1F");
  FileSlots files(data.string());
  // A best-words file is the current folder's only.
  EXPECT_EQ(error_of([&] { files.open_file("i", 3, "mots.txt"); }), error_number::not_found);
  // The backdrop is the program's.
  TextScreen screen;
  load_screen_image(files, screen, "montreur.000");
  EXPECT_EQ(screen.cell(1, 1).character, 'A');
  // Without a data folder, nothing falls back.
  FileSlots plain;
  EXPECT_EQ(error_of([&] { plain.open_program_file(1, "mots.txt"); }), error_number::not_found);
}

}  // namespace
}  // namespace trombal
