// What tools/build_syllables does with its OUTPUT: a regular file is
// replaced through OUTPUT.partial, anything else is refused and left as it
// is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_directory.h"

namespace {

using trombal::testing::TempDirectory;

// The tool's exit status on small sources that build a table (bounded in
// time: a FIFO opened for writing would wait for a reader for ever).
int build_into(const std::string& output) {
  const std::string command = std::string("timeout 20 ") + BUILD_SYLLABLES +
                              " --words words --patterns hyph.dic '" + output + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class BuildSyllablesOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("hyph.dic", "UTF-8\n1b\n1d\n1l\n1m\n1r\n1t\n");
    std::string words;
    for (const char* a : {"ba", "de", "li", "mo", "ru", "ta"})
      for (const char* b : {"ba", "de", "li", "mo", "ru", "ta"})
        for (const char* c : {"ba", "de", "li", "mo", "ru", "ta"}) words += std::string(a) + b + c + "\n";
    dir.write("words", words);
  }
  TempDirectory dir;
};

TEST_F(BuildSyllablesOutput, ReplacesARegularFileWhole) {
  dir.write("sons.dat", "old");
  ASSERT_EQ(build_into("sons.dat"), 0);
  EXPECT_NE(dir.read("sons.dat"), "old");
  EXPECT_FALSE(std::filesystem::exists("sons.dat.partial"));
}

TEST_F(BuildSyllablesOutput, RefusesALinkAFifoOrADirectoryAndLeavesThemAsTheyAre) {
  dir.write("target", "kept");
  std::filesystem::create_symlink("target", "link");
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  std::filesystem::create_directory("folder");
  for (const char* output : {"link", "fifo", "folder"}) EXPECT_EQ(build_into(output), 2) << output;
  EXPECT_TRUE(std::filesystem::is_symlink("link"));
  EXPECT_EQ(dir.read("target"), "kept");
  EXPECT_TRUE(std::filesystem::is_fifo("fifo"));
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
  // A link planted where the partial file goes is not written through.
  std::filesystem::create_symlink("target", "new.dat.partial");
  EXPECT_EQ(build_into("new.dat"), 2);
  EXPECT_EQ(dir.read("target"), "kept");
  EXPECT_FALSE(std::filesystem::exists("new.dat"));
}

}  // namespace
