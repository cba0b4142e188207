// The shipped backdrop of the best-words viewer, loaded as the viewer loads it.

#include <gtest/gtest.h>

#include <string>

#include "console/screen/text_screen.h"
#include "files/screen_image.h"
#include "files/text_files.h"
#include "shipped_data.h"
#include "support/file_bytes.h"
#include "support/temp_directory.h"

namespace trombal {
namespace {

using testing::TempDirectory;

// After each word the viewer blanks columns 3-74 of row 11 in white on
// black; the backdrop's banner there must already be exactly that, or every
// word would leave a scar in the picture.
TEST(ShippedBackdrop, BlankingTheWordRowLeavesThePictureAsItWas) {
  TempDirectory dir;
  testing::copy_shipped_file("montreur.000");
  FileSlots files;
  TextScreen screen;
  screen.set_color(15, 0);
  screen.clear_screen();
  load_screen_image(files, screen, "montreur.000");
  TextScreen loaded = screen;

  screen.locate(11, 3);
  screen.print_line(std::string(72, ' '));

  for (int row = 1; row <= TextScreen::rows; ++row)
    for (int column = 1; column <= TextScreen::columns; ++column)
      EXPECT_EQ(screen.cell(row, column), loaded.cell(row, column)) << "row " << row << ", column " << column;
}

// A full colour text screen: tag 0xFD, segment 0xB800, offset 0, length
// 4000, then exactly the 4000 bytes.
TEST(ShippedBackdrop, IsAFullScreenImage) {
  const std::string bytes = testing::read_bytes(testing::shipped_data_directory() / "montreur.000");
  ASSERT_EQ(bytes.size(), 4007U);
  EXPECT_EQ(bytes.substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\xA0\x0F", 7));
}

}  // namespace
}  // namespace trombal
