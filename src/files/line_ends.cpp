#include "files/line_ends.h"

namespace trombal {

bool lines_run_together(std::string_view bytes) {
  constexpr char end_of_file = 0x1A;  // Ctrl+Z: nothing after it is read
  bool in_field = false;             // a field has bytes of its own so far
  bool lone_line_feed = false;       // ... and a lone LF came after them
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != end_of_file; ++i) {
    const char byte = bytes[i];
    const bool after_line_feed = i > 0 && bytes[i - 1] == '\n';
    const bool after_return = i > 0 && bytes[i - 1] == '\r';
    if (byte == '\n') {
      if (!after_return && in_field) lone_line_feed = true;
    } else if ((byte == '\r' && !after_line_feed) || byte == ',') {
      // The field ends here (a CR right after a lone LF is dropped with it).
      in_field = lone_line_feed = false;
    } else if (byte == '"' && !in_field) {
      // A quoted field keeps its line ends; what follows its closing quote
      // begins the next field, line ends dropped.
      const std::size_t close = bytes.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      i = close;
    } else if (byte != ' ' && byte != '\t' && byte != '\r') {
      if (lone_line_feed) return true;
      in_field = true;
    }
  }
  return false;
}

}  // namespace trombal
