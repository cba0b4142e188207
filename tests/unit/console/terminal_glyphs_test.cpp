// What each code page 437 byte is drawn as on the host terminal: its glyph
// in UTF-8; on a terminal that decodes no UTF-8, the terminal's own line
// drawing for frames, shades and blocks where it has the piece, reverse
// video for a full block, and ASCII look-alikes for the rest.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "console/terminal/terminal_locale.h"

namespace trombal {
namespace {

// The character type of C.UTF-8 for the test's length, as the program has
// it under a plain C locale.
class Utf8CharacterType : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  }
  void TearDown() override { std::setlocale(LC_CTYPE, saved_.c_str()); }

 private:
  std::string saved_;
};

constexpr const char* vt100_letters = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

// The letters of an acsc string such as xterm's.
LineDrawing drawing_of(std::string acsc, bool reverse_video) {
  LineDrawing drawing{"", reverse_video};
  for (std::size_t i = 0; i < acsc.size(); i += 2) drawing.letters += acsc[i];
  return drawing;
}

TEST_F(Utf8CharacterType, EightBitTerminalGetsItsLineDrawingAndLookAlikes) {
  const auto xterm = glyphs_for_locale(false, drawing_of(vt100_letters, true));
  const auto bare = glyphs_for_locale(false, LineDrawing{});
  const auto with_block = glyphs_for_locale(false, drawing_of(std::string(vt100_letters) + "00", true));
  const auto utf8 = glyphs_for_locale(true, drawing_of(vt100_letters, true));
  const struct {
    const char* what;
    std::uint8_t byte;
    TerminalGlyph xterm, bare, with_block, utf8;
  } cases[] = {
      {"letter", 'A', {L'A'}, {L'A'}, {L'A'}, {L'A'}},
      {"single horizontal", 0xC4, {L'q', true}, {L'-'}, {L'q', true}, {L'\u2500'}},
      {"double horizontal", 0xCD, {L'q', true}, {L'-'}, {L'q', true}, {L'\u2550'}},
      {"double vertical", 0xBA, {L'x', true}, {L'|'}, {L'x', true}, {L'\u2551'}},
      {"upper left corner", 0xC9, {L'l', true}, {L'+'}, {L'l', true}, {L'\u2554'}},
      {"lower right corner", 0xD9, {L'j', true}, {L'+'}, {L'j', true}, {L'\u2518'}},
      {"crossing", 0xCE, {L'n', true}, {L'+'}, {L'n', true}, {L'\u256C'}},
      {"tee", 0xC3, {L't', true}, {L'+'}, {L't', true}, {L'\u251C'}},
      {"light shade", 0xB0, {L'a', true}, {L':'}, {L'a', true}, {L'\u2591'}},
      {"dark shade", 0xB2, {L'a', true}, {L'#'}, {L'a', true}, {L'\u2593'}},
      {"full block", 0xDB, {L' ', false, true}, {L'#'}, {L'0', true}, {L'\u2588'}},
      {"upper half block", 0xDF, {L'~'}, {L'~'}, {L'~'}, {L'\u2580'}},
      {"small square", 0xFE, {L'*'}, {L'*'}, {L'0', true}, {L'\u25A0'}},
      {"e acute", 0x82, {L'e'}, {L'e'}, {L'e'}, {L'\u00E9'}},
      {"a control code's glyph", 0x01, {L'o'}, {L'o'}, {L'o'}, {L'\u263A'}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(xterm[c.byte], c.xterm) << c.what;
    EXPECT_EQ(bare[c.byte], c.bare) << c.what;
    EXPECT_EQ(with_block[c.byte], c.with_block) << c.what;
    EXPECT_EQ(utf8[c.byte], c.utf8) << c.what;
  }
}

// The line-drawing pieces stand for code page 437 only in the range of its
// frames and shades: no other byte is drawn from the set but the blocks.
TEST_F(Utf8CharacterType, OnlyFramesShadesAndBlocksUseTheLineDrawingSet) {
  const auto glyphs = glyphs_for_locale(false, drawing_of(std::string(vt100_letters) + "00", true));
  for (int byte = 0; byte < 256; ++byte) {
    const bool frame_or_shade = byte >= 0xB0 && byte <= 0xDA;
    const bool block = byte == 0xDB || byte == 0xFE;
    EXPECT_EQ(glyphs[byte].line_drawing, frame_or_shade || block) << "byte " << byte;
    if (!glyphs[byte].line_drawing) {
      EXPECT_LT(glyphs[byte].character, 0x80) << "byte " << byte;
    }
  }
}

}  // namespace
}  // namespace trombal
