// Names on the host: code page 437 bytes spelt in the locale's encoding.

#include "files/host_name_encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "files/text_files.h"
#include "files_fixture.h"

namespace trombal {
namespace {

// Sets LC_ALL for one test and puts the old value back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* value) {
    if (const char* old = std::getenv("LC_ALL")) old_ = old;
    setenv("LC_ALL", value, 1);
  }
  ~ScopedLocale() {
    if (old_) {
      setenv("LC_ALL", old_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  std::optional<std::string> old_;
};

TEST(HostNameEncoding, SpellsCodePage437InTheLocalesEncoding) {
  struct Case {
    const char* locale;
    std::string typed;
    std::string host;
  };
  const Case cases[] = {
      {"C.UTF-8", "caf\x82", "caf\xC3\xA9"},
      {"C.UTF-8", "CAF\x90.TXT", "CAF\xC3\x89.TXT"},
      {"C.UTF-8", "\x80\xFF", "\xC3\x87\xC2\xA0"},          // first and last of the upper half
      {"C.UTF-8", "\xDB\xE0", "\xE2\x96\x88\xCE\xB1"},     // a block and alpha
      {"C.UTF-8", "SONS.DAT", "SONS.DAT"},                 // plain ASCII unchanged
      {"C.UTF-8", "a\x7F~", "a\x7F~"},                     // 0x7F is ASCII, not its glyph
      // A plain locale, or one that is not there, counts as UTF-8.
      {"C", "caf\x82", "caf\xC3\xA9"},
      {"POSIX", "caf\x82", "caf\xC3\xA9"},
      {"xx_XX.NOWHERE", "caf\x82", "caf\xC3\xA9"},
  };
  for (const Case& c : cases) {
    const ScopedLocale locale(c.locale);
    EXPECT_EQ(host_spelling(c.typed), c.host) << c.locale << " " << ::testing::PrintToString(c.typed);
  }
}

class HostNames : public testing::FilesTest {
 protected:
  ScopedLocale locale_{"C.UTF-8"};
  FileSlots files_;
};

// A file created under an accented name is found again under it, in
// either letter case, and its directory holds only the UTF-8 spelling.
TEST_F(HostNames, AccentedNamesAreUtf8OnDisk) {
  std::filesystem::create_directory("d\xC3\xA9j\xC3\xA0");  // "déjà"
  files_.open_file("o", 2, "d\x82j\x85\\caf\x82");
  files_.write_line(2, "laid");
  files_.close_file(2);
  EXPECT_EQ(read_file("d\xC3\xA9j\xC3\xA0/caf\xC3\xA9"), "laid\r\n");

  files_.open_file("i", 3, "D\x82J\x85\\CAF\x82");
  EXPECT_EQ(files_.read_field(3), "laid");
  files_.close_file(3);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("d\xC3\xA9j\xC3\xA0"))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"caf\xC3\xA9"});
}

}  // namespace
}  // namespace trombal
