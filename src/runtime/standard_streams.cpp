#include "runtime/standard_streams.h"

#include <unistd.h>

namespace trombal {

bool is_console() { return isatty(STDIN_FILENO) && output_is_terminal(); }

bool output_is_terminal() { return isatty(STDOUT_FILENO) != 0; }

}  // namespace trombal
