// screen_picture: draws the game's own screens as PNG pictures, as a VGA card
// would show them. The game runs in-process on a scripted terminal; at a
// chosen key wait the screen model is copied out and the run is stopped.
// Every cell is drawn 9 x 16 pixels with 8 x 16 PC console fonts (PSF 1 or
// 2, gzipped or not), in the PC palette, blinking cells in their "on" phase.
//
//   screen_picture DATA_DIR OUT_DIR FONT [FONT...]
//
// takes each glyph from the first font that has it: no single console font
// of Debian's has all of code page 437, but two of the VGA ones together do
// (bar the two arrowheads 0x10 and 0x11, which the game does not show).
//
// reads sons.dat and montreur.000 from DATA_DIR (copied into a scratch
// directory, which the game runs in) and writes OUT_DIR/title.png,
// word.png and viewer.png.
//
//   screen_picture --icon ICON.png FONT [FONT...]
//   screen_picture --check-icon ICON.png FONT [FONT...]
//
// writes the program's 128 x 128 icon, cut out of the title frame's picture,
// or checks that ICON.png holds exactly the pixels it would write (exit 1
// when it does not).

#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen/text_screen.h"
#include "console/terminal/pc_palette.h"
#include "console/terminal/terminal.h"
#include "encoding/cp437.h"
#include "game/driver.h"
#include "program/services.h"
#include "runtime/clock.h"
#include "runtime/run_time_error.h"
#include "runtime/way_out.h"

using namespace trombal;
namespace fs = std::filesystem;

namespace {

using Cells = std::array<Cell, TextScreen::rows * TextScreen::columns>;

// ---- The font ---------------------------------------------------------------

// The 256 glyphs of code page 437, 16 rows of 8 pixels each (bit 7 leftmost).
using Glyph = std::array<std::uint8_t, 16>;

std::vector<std::uint8_t> read_maybe_gzipped(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");  // reads plain files as they are
  if (!file) throw std::runtime_error("cannot open font " + path);
  std::vector<std::uint8_t> bytes;
  std::uint8_t block[4096];
  int got;
  while ((got = gzread(file, block, sizeof block)) > 0) bytes.insert(bytes.end(), block, block + got);
  gzclose(file);
  if (got < 0) throw std::runtime_error("cannot read font " + path);
  return bytes;
}

unsigned little16(const std::vector<std::uint8_t>& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t little32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return little16(b, at) | static_cast<std::uint32_t>(little16(b, at + 2)) << 16;
}

// Decodes one UTF-8 sequence of a PSF 2 table; nullopt on a malformed one.
std::optional<char32_t> next_utf8(const std::vector<std::uint8_t>& b, std::size_t& at) {
  const std::uint8_t lead = b.at(at++);
  int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0) return std::nullopt;
  char32_t c = more == 0 ? lead : lead & (0x3F >> more);
  while (more-- > 0) c = c << 6 | (b.at(at++) & 0x3F);
  return c;
}

// A PSF font: its glyph bitmaps and, from its Unicode table, the glyph of
// each character. A font without a table is taken to be in code page 437.
struct PsfFont {
  int glyph_count = 0;
  std::size_t glyph_bytes = 0;
  std::size_t glyphs_at = 0;
  std::vector<std::uint8_t> data;
  std::map<char32_t, int> glyph_of;

  static PsfFont load(const std::string& path) {
    PsfFont font;
    font.data = read_maybe_gzipped(path);
    const auto& b = font.data;
    std::size_t table_at = 0;
    bool utf8_table = false;
    if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
      // PSF 1: 8 pixels wide, height = bytes per glyph.
      font.glyph_count = (b[2] & 1) ? 512 : 256;
      font.glyph_bytes = b[3];
      font.glyphs_at = 4;
      if (b[2] & 6) table_at = 4 + font.glyph_count * font.glyph_bytes;
    } else if (b.size() >= 32 && little32(b, 0) == 0x864AB572) {
      font.glyphs_at = little32(b, 8);
      font.glyph_count = static_cast<int>(little32(b, 16));
      font.glyph_bytes = little32(b, 20);
      if (little32(b, 28) != 8) throw std::runtime_error(path + " is not 8 pixels wide");
      if (little32(b, 12) & 1) table_at = font.glyphs_at + font.glyph_count * font.glyph_bytes;
      utf8_table = true;
    } else {
      throw std::runtime_error(path + " is not a PSF font");
    }
    if (font.glyph_bytes != 16) throw std::runtime_error(path + " is not 16 pixels high");
    if (b.size() < font.glyphs_at + font.glyph_count * font.glyph_bytes)
      throw std::runtime_error(path + " is cut short");
    if (table_at == 0) {
      for (int i = 0; i < 256; ++i) font.glyph_of.emplace(cp437_to_unicode(static_cast<std::uint8_t>(i)), i);
    } else {
      font.read_table(table_at, utf8_table);
    }
    return font;
  }

  // Each glyph's entry lists the characters it draws, then (after a
  // sequence marker) combining sequences, which are of no use here, then an
  // end marker. The first glyph named for a character wins.
  void read_table(std::size_t at, bool utf8) {
    for (int glyph = 0; glyph < glyph_count && at < data.size(); ++glyph) {
      bool in_sequences = false;
      for (;;) {
        if (at >= data.size()) return;
        if (utf8) {
          const std::uint8_t byte = data[at];
          if (byte == 0xFF) { ++at; break; }
          if (byte == 0xFE) { ++at; in_sequences = true; continue; }
          const auto c = next_utf8(data, at);
          if (c && !in_sequences) glyph_of.emplace(*c, glyph);
        } else {
          const unsigned unit = little16(data, at);
          at += 2;
          if (unit == 0xFFFF) break;
          if (unit == 0xFFFE) { in_sequences = true; continue; }
          if (!in_sequences) glyph_of.emplace(unit, glyph);
        }
      }
    }
  }

  std::optional<Glyph> glyph(char32_t c) const {
    const auto found = glyph_of.find(c);
    if (found == glyph_of.end()) return std::nullopt;
    Glyph g;
    const std::size_t at = glyphs_at + found->second * glyph_bytes;
    std::copy(data.begin() + at, data.begin() + at + 16, g.begin());
    return g;
  }
};

// The glyph of every code page 437 byte, from the first font that has it. A
// byte that no font has is an error once a screen shows it, so that no
// picture shows a wrong character.
std::array<std::optional<Glyph>, 256> cp437_glyphs(const std::vector<PsfFont>& fonts) {
  std::array<std::optional<Glyph>, 256> glyphs;
  for (int b = 0; b < 256; ++b)
    for (const PsfFont& font : fonts)
      if (!glyphs[b]) glyphs[b] = font.glyph(cp437_to_unicode(static_cast<std::uint8_t>(b)));
  return glyphs;
}

// ---- Drawing ----------------------------------------------------------------

constexpr int cell_width = 9;
constexpr int cell_height = 16;
constexpr int picture_width = TextScreen::columns * cell_width;
constexpr int picture_height = TextScreen::rows * cell_height;

// The VGA's ninth column repeats the eighth for the line-drawing bytes
// 0xC0-0xDF, so that borders and blocks join; elsewhere it is background.
bool ninth_column_repeats(std::uint8_t character) { return character >= 0xC0 && character <= 0xDF; }

std::vector<std::uint8_t> draw(const Cells& cells, const std::array<std::optional<Glyph>, 256>& glyphs) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(picture_width) * picture_height * 3);
  for (int row = 0; row < TextScreen::rows; ++row) {
    for (int column = 0; column < TextScreen::columns; ++column) {
      const Cell cell = cells[row * TextScreen::columns + column];
      if (!glyphs[cell.character])
        throw std::runtime_error("the font has no glyph for byte " + std::to_string(cell.character));
      const Glyph& glyph = *glyphs[cell.character];
      // Blinking (bit 7) is drawn in its "on" phase: the glyph as it is.
      const std::uint32_t fg = pc_palette[cell.attribute & 15].rgb;
      const std::uint32_t bg = pc_palette[(cell.attribute >> 4) & 7].rgb;
      for (int y = 0; y < cell_height; ++y) {
        const unsigned bits = glyph[y] << 1 | (ninth_column_repeats(cell.character) ? glyph[y] & 1 : 0);
        for (int x = 0; x < cell_width; ++x) {
          const std::uint32_t colour = (bits >> (cell_width - 1 - x)) & 1 ? fg : bg;
          std::uint8_t* p = &rgb[((row * cell_height + y) * picture_width + column * cell_width + x) * 3];
          p[0] = colour >> 16;
          p[1] = (colour >> 8) & 0xFF;
          p[2] = colour & 0xFF;
        }
      }
    }
  }
  return rgb;
}

void write_png(const fs::path& path, const std::vector<std::uint8_t>& rgb, int width = picture_width,
               int height = picture_height) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    throw std::runtime_error("libpng failed on " + path.string());
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, &rgb[static_cast<std::size_t>(y) * width * 3]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path.string());
}

// ---- The icon ---------------------------------------------------------------

// The icon is the title frame shrunk to its corners and the banner's "T" with
// the tails of its motion lines: the cells of these rows and columns, in this
// order, drawn as the picture draws them (8 rows x 14 columns, 126 x 128
// pixels), centred on a black square of 128 pixels.
constexpr std::array<int, 8> icon_rows{1, 2, 3, 4, 5, 6, 7, 16};
constexpr std::array<int, 14> icon_columns{1, 2, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 79, 80};
constexpr int icon_size = 128;

std::vector<std::uint8_t> cut_icon(const std::vector<std::uint8_t>& title) {
  std::vector<std::uint8_t> icon(static_cast<std::size_t>(icon_size) * icon_size * 3, 0);
  const int left = (icon_size - static_cast<int>(icon_columns.size()) * cell_width) / 2;
  const int top = (icon_size - static_cast<int>(icon_rows.size()) * cell_height) / 2;
  for (std::size_t r = 0; r < icon_rows.size(); ++r)
    for (std::size_t c = 0; c < icon_columns.size(); ++c)
      for (int y = 0; y < cell_height; ++y) {
        const std::size_t from =
            ((static_cast<std::size_t>(icon_rows[r] - 1) * cell_height + y) * picture_width +
             static_cast<std::size_t>(icon_columns[c] - 1) * cell_width) * 3;
        const std::size_t to =
            ((top + r * cell_height + y) * static_cast<std::size_t>(icon_size) + left + c * cell_width) * 3;
        std::copy_n(title.begin() + from, cell_width * 3, icon.begin() + to);
      }
  return icon;
}

// The pixels of a PNG file as 8-bit RGB; nullopt when it is no such picture
// of the icon's size.
std::optional<std::vector<std::uint8_t>> read_icon(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  if (image.width != icon_size || image.height != icon_size) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  return rgb;
}

// ---- Running the game to a chosen screen ------------------------------------

// Thrown by the terminal when the script reaches its snapshot.
struct Snapshot {
  Cells cells;
};

// Keys typed ahead, then the snapshot: the screen as it stands when the game
// next waits for a key once every scripted key has been read. The game
// presents its screen before every such wait.
class PictureTerminal : public Terminal {
 public:
  explicit PictureTerminal(std::string_view keys) : keys_(keys.begin(), keys.end()) {}

  void present(TextScreen& screen) override {
    screen_ = &screen;
    screen.take_pending_bells();
    screen.take_changes();
  }
  KeyEvent wait_key() override {
    if (keys_.empty() && screen_ != nullptr) {
      Snapshot shot;
      for (int row = 1; row <= TextScreen::rows; ++row)
        for (int column = 1; column <= TextScreen::columns; ++column)
          shot.cells[TextScreen::cell_index(row, column)] = screen_->cell(row, column);
      throw shot;
    }
    if (keys_.empty()) return KeyEvent::hang_up();
    const char c = keys_.front();
    keys_.pop_front();
    return KeyEvent::character(static_cast<std::uint8_t>(c));
  }
  bool key_waiting() override { return !keys_.empty(); }
  void discard_typed_keys() override { keys_.clear(); }
  void restore() override {}

 private:
  std::deque<char> keys_;
  const TextScreen* screen_ = nullptr;  // the screen last presented
};

// The time of day steps on by 0.37 s at every reading from 12:30:00.25, so
// that a word's syllables differ and every run makes the same word.
class SteppingClock : public Clock {
 public:
  TimeOfDay time_of_day() override {
    const int now = start_ + step_ * readings_++;
    return {now / 360000, now / 6000 % 60, now / 100 % 60, now % 100};
  }

 private:
  static constexpr int start_ = ((12 * 60 + 30) * 60) * 100 + 25;  // hundredths
  static constexpr int step_ = 37;
  int readings_ = 0;
};

// Runs the whole game, from its start, on `keys` and returns the screen at
// the key wait that follows them.
Cells screen_after(std::string_view keys) {
  SteppingClock clock;
  PictureTerminal terminal(keys);
  Services services(terminal, clock, make_silent_audio_sink());
  try {
    run_trombal(services.game);
  } catch (const Snapshot& shot) {
    return shot.cells;
  } catch (const RunTimeError& error) {
    throw std::runtime_error("the game raised error " + std::to_string(error.number));
  } catch (const Break&) {
  } catch (const HangUp&) {
  }
  throw std::runtime_error("the game ended before its picture");
}

struct Scene {
  const char* file;
  const char* keys;
};

// Any key leaves the title; "a" names the file, passes the instructions and
// asks for a word of four syllables; "+" keeps it, 0 leaves; "b" shows it.
constexpr std::array<Scene, 3> scenes{{
    {"title.png", ""},
    {"word.png", " alaids\r 4\r"},
    {"viewer.png", " alaids\r 4\r+0\rblaids\r"},
}};

}  // namespace

// The icon modes: writes the icon, or compares it with the file.
int icon_mode(std::string_view mode, const fs::path& icon_file, const std::vector<PsfFont>& fonts) {
  const std::vector<std::uint8_t> icon = cut_icon(draw(screen_after(scenes[0].keys), cp437_glyphs(fonts)));
  if (mode == "--icon") {
    write_png(icon_file, icon, icon_size, icon_size);
    std::printf("%s\n", icon_file.c_str());
    return 0;
  }
  if (read_icon(icon_file) == icon) return 0;
  std::fprintf(stderr, "screen_picture: %s is not the icon the title frame gives\n", icon_file.c_str());
  return 1;
}

int main(int argc, char** argv) {
  const bool icon = argc > 1 && (argv[1] == std::string_view("--icon") || argv[1] == std::string_view("--check-icon"));
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: %s DATA_DIR OUT_DIR FONT.psf[.gz] [FONT...]\n"
                 "       %s --icon|--check-icon ICON.png FONT.psf[.gz] [FONT...]\n",
                 argv[0], argv[0]);
    return 2;
  }
  try {
    std::vector<PsfFont> fonts;
    for (int i = 3; i < argc; ++i) fonts.push_back(PsfFont::load(argv[i]));
    if (icon) return icon_mode(argv[1], fs::absolute(argv[2]), fonts);
    const auto glyphs = cp437_glyphs(fonts);
    const fs::path data = fs::absolute(argv[1]);
    const fs::path out = fs::absolute(argv[2]);
    fs::create_directories(out);

    // The game reads and writes its files in the current directory.
    char scratch_name[] = "/tmp/screen_picture.XXXXXX";
    if (!mkdtemp(scratch_name)) throw std::runtime_error("cannot make a scratch directory");
    const fs::path scratch = scratch_name;
    for (const char* name : {"sons.dat", "montreur.000"}) fs::copy_file(data / name, scratch / name);
    const fs::path before = fs::current_path();
    fs::current_path(scratch);

    for (const Scene& scene : scenes) {
      write_png(out / scene.file, draw(screen_after(scene.keys), glyphs));
      std::printf("%s\n", (out / scene.file).c_str());
    }
    fs::current_path(before);
    fs::remove_all(scratch);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "screen_picture: %s\n", error.what());
    return 1;
  }
  return 0;
}
