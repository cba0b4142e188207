#pragma once
// Bytes straight to the terminal, beside curses' own output.

#include <string_view>

namespace trombal {

// Writes all of `bytes` to `fd`, again after a signal; gives up silently on a
// terminal that has gone.
void write_all(int fd, std::string_view bytes);

}  // namespace trombal
