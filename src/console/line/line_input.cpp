#include "console/line/line_input.h"

#include "console/line/answer_conversion.h"
#include "console/line/line_editor.h"
#include "runtime/error_messages.h"

namespace trombal {

std::string LineInput::input_text(std::string_view prompt) {
  for (;;) {
    TextAnswer answer = convert_text_answer(ask(prompt));
    if (answer.accepted) return std::move(answer.value);
    refuse(0);
  }
}

Single LineInput::input_number(std::string_view prompt) {
  for (;;) {
    const NumberAnswer answer = convert_number_answer(ask(prompt));
    if (answer.accepted) return answer.value;
    refuse(answer.error_number);
  }
}

// The prompt goes out byte by byte, without the fit check of print_text: a
// long prompt simply wraps. After Enter the line end starts from the row the
// cursor stood on, so the typed text stays on the screen.
std::string LineInput::ask(std::string_view prompt) {
  write(prompt);
  LineEditor editor(console_);
  std::string line = editor.edit_line();
  console_.screen().line_end();
  return line;
}

void LineInput::refuse(int error_number) {
  TextScreen& screen = console_.screen();
  if (error_number != 0) {
    screen.line_end();
    write(error_message(error_number));
  }
  screen.line_end();
  write("Redo from start");
  screen.line_end();
}

void LineInput::write(std::string_view text) {
  for (char c : text) console_.screen().put_char(static_cast<std::uint8_t>(c));
}

}  // namespace trombal
