// The screen model under arbitrary sequences of operations. Each operation
// is one byte of the input, followed by the bytes of its arguments.

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/screen/text_screen.h"
#include "fuzz_support.h"
#include "runtime/run_time_error.h"

using namespace trombal;

namespace {

// Decodes the fuzz bytes into a run of operations on one TextScreen and aborts at the first broken
// invariant. The loop takes an operation byte from Input, the chosen case takes its arguments from
// the same moving position, and check_screen then tests the result. The screen is never reset
// between operations, so a failure can depend on everything before it.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  // Past the end this gives 0, so an operation cut short still runs; its missing arguments then
  // decode as -8.
  std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
  // A signed argument around the interesting range, or absent.
  std::optional<int> argument() {
    const std::uint8_t b = byte();
    if (b == 0xFF) return std::nullopt;
    if (b == 0xFE) return static_cast<std::int16_t>(byte() | (byte() << 8));
    // Bytes 0 to 253 become -8 to 245, which puts small negatives, zero and values past the
    // screen's edges within one byte's reach: 20 gives 12.
    return static_cast<int>(b) - 8;
  }
  std::string_view text() {
    const std::size_t length = std::min<std::size_t>(byte(), size_ - pos_);
    const std::string_view result(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return result;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

void check_screen(TextScreen& screen) {
  fuzz::check(screen.cursor_row() >= 1 && screen.cursor_row() <= 25, "the cursor row left 1-25");
  // Column 81, one past the last, is a legal resting place for the cursor, while a change span
  // must end by 80.
  fuzz::check(screen.cursor_column() >= 1 && screen.cursor_column() <= 81,
              "the cursor column left 1-81");
  for (const ChangedSpan& span : screen.take_changes())
    fuzz::check(span.empty() || (span.first >= 1 && span.last <= 80), "a change span off the row");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  TextScreen screen;
  while (!input.empty()) {
    const std::uint8_t op = input.byte();
    // Saved before the operation so that a refused call can be shown to have changed nothing, not
    // even the half whose argument was good.
    const int before_row = screen.cursor_row(), before_column = screen.cursor_column();
    const int before_fg = screen.foreground(), before_bg = screen.background();
    switch (op % 12) {
      case 0:
        try {
          screen.locate(input.argument(), input.argument());
        } catch (const RunTimeError& error) {
          fuzz::check(error.number == 5, "locate raised an error other than 5");
          fuzz::check(screen.cursor_row() == before_row && screen.cursor_column() == before_column,
                      "a refused locate moved the cursor");
        }
        break;
      case 1:
        try {
          screen.set_color(input.argument(), input.argument());
        } catch (const RunTimeError& error) {
          fuzz::check(error.number == 5, "set_color raised an error other than 5");
          fuzz::check(screen.foreground() == before_fg && screen.background() == before_bg,
                      "a refused set_color changed the colours");
        }
        break;
      // No try here: a RunTimeError from printing would leave the target uncaught and end the run
      // as a failure.
      case 2: screen.print_text(input.text()); break;
      case 3: screen.print_line(input.text()); break;
      case 4: screen.put_char(input.byte()); break;
      case 5: {
        // The factor 17 spreads one-byte arguments over odd and even offsets and beyond both ends:
        // -8 gives -136, 245 gives 4165, and an absent argument gives 68000.
        const int offset = input.argument().value_or(4000) * 17;
        screen.put_screen_byte(offset, input.byte());
        fuzz::check(screen.cursor_row() == before_row && screen.cursor_column() == before_column,
                    "put_screen_byte moved the cursor");
        break;
      }
      case 6: screen.toggle_key_row(); break;
      case 7: screen.clear_screen(); break;
      case 8: screen.line_end(); break;
      case 9: {
        const int row = input.argument().value_or(0), column = input.argument().value_or(0);
        // Row and column may be far out of range, yet check_screen still demands a cursor within
        // its limits afterwards.
        screen.set_cursor(row, column);
        break;
      }
      case 10: screen.show_cursor(CursorShape::LowerHalfBlock); break;
      default:
        (void)screen.cell(input.argument().value_or(0), input.argument().value_or(0));
        (void)screen.screen_byte(input.argument().value_or(0) * 17);
        break;
    }
    check_screen(screen);
  }
  return 0;
}
