#include "files/file_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files_fixture.h"

namespace trombal {
namespace {

using testing::error_of;

// The names are read from a working directory whose own name holds a "+"
// and lower-case letters: neither is subject to the rules.
class FileNames : public testing::FilesTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directory("Work+dir");
    std::filesystem::current_path("Work+dir");
    cwd_ = "C:";
    for (const auto& part : std::filesystem::current_path()) {
      if (part == "/") continue;
      cwd_ += "\\";
      for (char c : part.string()) cwd_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  std::string cwd_;  // the working directory as normalised names show it
  std::string parent() const { return cwd_.substr(0, cwd_.rfind('\\')); }
};

TEST_F(FileNames, AcceptedNamesTakeTheirNormalisedForm) {
  struct Case {
    std::string typed;
    std::string normalised;  // a leading "." stands for the working directory
  };
  const Case cases[] = {
      {"sons.dat", ".\\SONS.DAT"},
      {"mots", ".\\MOTS"},                        // four letters, no extension added
      {"abcdefghij", ".\\ABCDEFGH.IJ"},           // dot inserted before the ninth
      {"abcdefghijklm", ".\\ABCDEFGH.IJK"},       // extension cut to three
      {"mots.texte", ".\\MOTS.TEX"},
      {"mots.", ".\\MOTS"},                       // a lone dot is not kept
      {"c:mots", ".\\MOTS"},
      {"C:mots\\..\\b", ".\\B"},
      {"\\dir\\mots.txt", "C:\\DIR\\MOTS.TXT"},
      {"/dir/mots.txt", "C:\\DIR\\MOTS.TXT"},
      {"c:/dir//mots.txt", "C:\\DIR\\MOTS.TXT"},
      {"\\a\\.\\b\\..\\c.d", "C:\\A\\C.D"},
      {"\\a*b\\c", "C:\\A*B\\C"},                 // wildcards outside the last component
      {"\\abcdefghij\\x", "C:\\ABCDEFGH.IJ\\X"},  // 8.3 applies to directories too
      {"\\\x82t\x82 \x7f.t~t", "C:\\\x82T\x82 \x7F.T~T"},  // only a-z change
      {"\\x\\..", "C:\\"},
      {"kybd", ".\\KYBD"},  // a device only with its colon
  };
  for (const Case& c : cases) {
    const std::string expected = c.normalised[0] == '.' ? cwd_ + c.normalised.substr(1) : c.normalised;
    EXPECT_EQ(normalise_name(c.typed), expected) << c.typed;
  }
  EXPECT_EQ(normalise_name("..\\x"), parent() + "\\X");
}

TEST_F(FileNames, RefusedNamesGiveTheirError) {
  struct Case {
    std::string typed;
    int error;
  };
  const Case cases[] = {
      {"", 52},
      {"a+b", 64}, {"a,b", 64}, {"a;b", 64}, {"a\"b", 64}, {"a<b", 64}, {"a=b", 64},
      {"a>b", 64}, {"a[b", 64}, {"a]b", 64}, {"a|b", 64}, {"ab:c", 64}, {std::string("a\0b", 3), 64},
      {"a\x1f", 64}, {"dir\\a\tb", 64},
      {"a*", 64}, {"dir\\a?.txt", 64},       // wildcards in the last component
      {"mots.txt*", 64}, {"abcdefghijk?", 64},  // even where the extension drops them
      {"\\..", 64}, {"\\a\\..\\..\\b", 64},  // above the root
      {"...", 64}, {"a\\...\\b", 64}, {".profile", 64}, {"..x", 64},
      {"abcdefghi.txt", 64},                  // a typed dot after the inserted one
      {"abcdefghijkl.t", 64}, {"a.b.c", 64}, {"a..", 64},
      {"mots\\", 64}, {"C:", 64}, {"\\", 64},  // nothing names a file
      {"pipe:", 68}, {"PiPe:x", 68}, {"CONS:", 68}, {"lpt1:abc", 68},
      {"d:mots", 68}, {"D:\\mots", 68}, {"1:mots", 68},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of([&] { normalise_name(c.typed); }), c.error) << c.typed;
}

TEST_F(FileNames, LengthLimitCountsTheTypedPath) {
  std::string typed;
  for (int i = 0; i < 13; ++i) typed += "\\abcdefgh";
  EXPECT_EQ(normalise_name(typed + "\\abcdefg.i").size(), 129u);
  EXPECT_EQ(error_of([&] { normalise_name(typed + "\\abcdefgh.i"); }), 64);
  // Dropped characters and removed components do not count.
  EXPECT_EQ(error_of([&] { normalise_name(typed + "\\abcde.ijklmn"); }), 0);
  EXPECT_EQ(error_of([&] { normalise_name("\\abcdefgh\\.." + typed + "\\abcdefg.i"); }), 0);
}

TEST_F(FileNames, DeepWorkingDirectoryDoesNotCount) {
  for (int i = 0; i < 20; ++i) {
    std::filesystem::create_directory("a-directory-name-of-some-length");
    std::filesystem::current_path("a-directory-name-of-some-length");
  }
  const std::string normalised = normalise_name("sons.dat");
  EXPECT_GT(normalised.size(), 129u);
  EXPECT_TRUE(normalised.ends_with("\\A-DIRECTORY-NAME-OF-SOME-LENGTH\\SONS.DAT"));
}

TEST_F(FileNames, UnreadableWorkingDirectoryIsUnavailableDevice) {
  std::filesystem::create_directory("gone");
  std::filesystem::current_path("gone");
  std::filesystem::remove(std::filesystem::current_path());
  EXPECT_EQ(error_of([] { normalise_name("sons.dat"); }), 68);
  EXPECT_EQ(normalise_name("\\sons.dat"), "C:\\SONS.DAT");  // the root needs no directory
}

TEST_F(FileNames, HostPathMatchesWithoutRegardToCase) {
  std::filesystem::create_directories("Sub/Inner");
  write_file("Sub/Inner/Mots.txt", "");
  write_file("Sub/MOTS.TXT", "");
  write_file("Sub/mots.txt", "");
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(host_path(parse_name("SUB\\inner\\mots.TXT")), here + "/Sub/Inner/Mots.txt");
  // An exact match is taken first.
  EXPECT_EQ(host_path(parse_name("sub\\mots.txt")), here + "/Sub/mots.txt");
  EXPECT_EQ(host_path(parse_name("sub\\MOTS.TXT")), here + "/Sub/MOTS.TXT");
  // A missing file keeps its typed case, after the 8.3 rule.
  EXPECT_EQ(host_path(parse_name("sub/Nouveau.Texte")), here + "/Sub/Nouveau.Tex");
  EXPECT_EQ(host_path(parse_name("motslaidsx")), here + "/motslaid.sx");
  EXPECT_EQ(host_path(parse_name("..\\x")), here.substr(0, here.rfind('/')) + "/x");
}

}  // namespace
}  // namespace trombal
