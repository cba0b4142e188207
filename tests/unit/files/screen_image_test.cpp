#include "files/screen_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "files_fixture.h"

namespace trombal {
namespace {

using testing::error_of;

std::string image(unsigned segment, unsigned offset, unsigned length, const std::string& data,
                  std::uint8_t tag = 0xFD) {
  std::string bytes{static_cast<char>(tag)};
  for (unsigned word : {segment, offset, length}) {
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
  }
  return bytes + data;
}

// Varied bytes from 100 to 249: never a blank cell's 32 or 7.
std::string pattern(std::size_t size) {
  std::string data(size, 0);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>(100 + i % 150);
  return data;
}

class ScreenImage : public testing::FilesTest {
 protected:
  // The byte view after loading, and the error of the load.
  int load(const std::string& bytes) {
    write_file("montreur.000", bytes);
    const int error = error_of([&] { load_screen_image(files_, screen_, "montreur.000"); });
    EXPECT_FALSE(files_.is_open(FileSlots::private_slot));
    return error;
  }
  // The offsets whose byte is no longer the blank screen's.
  std::vector<int> changed() const {
    std::vector<int> offsets;
    for (int i = 0; i < TextScreen::byte_count; ++i)
      if (screen_.screen_byte(i) != (i % 2 ? 7 : 32)) offsets.push_back(i);
    return offsets;
  }
  std::vector<int> range(int first, int count) const {
    std::vector<int> offsets(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) offsets[static_cast<std::size_t>(i)] = first + i;
    return offsets;
  }
  FileSlots files_;
  TextScreen screen_;
};

TEST_F(ScreenImage, WholeScreenReplacesEveryCell) {
  const std::string data = pattern(4000);
  EXPECT_EQ(load(image(0xB800, 0, 4000, data)), 0);
  for (int i = 0; i < TextScreen::byte_count; ++i)
    ASSERT_EQ(screen_.screen_byte(i), static_cast<std::uint8_t>(data[static_cast<std::size_t>(i)])) << i;
  EXPECT_EQ(screen_.cell(25, 80).attribute, static_cast<std::uint8_t>(data[3999]));
}

TEST_F(ScreenImage, PlacesDataWhereTheHeaderSays) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> changed;
    int error;
  };
  const Case cases[] = {
      {"row 2 only", image(0xB800, 160, 160, pattern(160)), range(160, 160), 0},
      {"length 0", image(0xB800, 0, 0, ""), {}, 0},
      {"trailing bytes ignored", image(0xB800, 0, 2, pattern(5)), range(0, 2), 0},
      {"any tag", image(0xB800, 10, 4, pattern(4), 0x00), range(10, 4), 0},
      {"Ctrl+Z is data", image(0xB800, 0, 2, "\x1A\x1A"), range(0, 2), 0},
      {"past the last cell", image(0xB800, 3996, 200, pattern(200)), range(3996, 4), 0},
      {"offset beyond the screen", image(0xB800, 0xFFF0, 0x20, pattern(0x20)), {}, 0},
      // Other segments by linear address: B000:8000 is B800:0000.
      {"same address, other segment", image(0xB000, 0x8000, 3, pattern(3)), range(0, 3), 0},
      {"other memory", image(0xA000, 0, 100, pattern(100)), {}, 0},
      {"just below the screen", image(0xB7FF, 0x000E, 4, pattern(4)), range(0, 2), 0},
      {"short data", image(0xB800, 0, 4000, pattern(100)), range(0, 100), 54},
      {"no data at all", image(0xB800, 0, 1, ""), {}, 54},
      {"short header", image(0xB800, 0, 0, "").substr(0, 5), {}, 54},
      {"empty file", "", {}, 54},
  };
  for (const Case& c : cases) {
    screen_.clear_screen();
    EXPECT_EQ(load(c.bytes), c.error) << c.what;
    EXPECT_EQ(changed(), c.changed) << c.what;
  }
}

TEST_F(ScreenImage, CursorColoursAndOtherSlotsStay) {
  write_file("mots.txt", "ba");
  files_.open_file("i", 3, "mots.txt");
  screen_.set_color(14, 1);
  screen_.locate(5, 9);
  EXPECT_EQ(load(image(0xB800, 0, 4000, pattern(4000))), 0);
  EXPECT_EQ(screen_.cursor_row(), 5);
  EXPECT_EQ(screen_.cursor_column(), 9);
  screen_.print_text("x");
  EXPECT_EQ(screen_.cell(5, 9), (Cell{'x', 0x1E}));
  EXPECT_EQ(files_.read_field(3), "ba");
  EXPECT_EQ(files_.open_count(), 1);
}

TEST_F(ScreenImage, OpeningErrorsAsForInput) {
  std::filesystem::create_directory("dossier");
  struct Case {
    const char* name;
    int error;
  };
  const Case cases[] = {{"", 52}, {"absent.000", 53}, {"mont+eur.000", 64}, {"nodir\\montreur.000", 76},
                        {"dossier", 75}, {"pipe:", 68}};
  for (const Case& c : cases)
    EXPECT_EQ(error_of([&] { load_screen_image(files_, screen_, c.name); }), c.error) << c.name;
  EXPECT_EQ(files_.open_count(), 0);
  EXPECT_TRUE(changed().empty());
}

}  // namespace
}  // namespace trombal
