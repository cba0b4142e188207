// keyname: shows what the key decoder makes of each key pressed. Puts the
// terminal in the program's raw mode and prints, for every key, the bytes
// the terminal sent and the decoded key's name. "q" quits, and so does
// Ctrl+C pressed twice in a row.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "console/keys/key_decoder.h"
#include "console/keys/keys.h"
#include "console/terminal/curses_capabilities.h"
#include "console/terminal/key_input.h"

using namespace trombal;

namespace {

std::string hex_bytes(const std::string& bytes) {
  std::string out;
  char hex[4];
  for (unsigned char b : bytes) {
    std::snprintf(hex, sizeof hex, "%02x ", b);
    out += hex;
  }
  return out;
}

}  // namespace

int main() {
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY);
  if (fd < 0) fd = STDIN_FILENO;
  termios saved{};
  const bool is_tty = tcgetattr(fd, &saved) == 0;
  KeyDecoder decoder(curses_capabilities::load_terminfo(fd) ? curses_capabilities::terminal_key_table()
                                                            : KeyTable());
  if (is_tty) {
    termios raw = saved;
    raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &raw);
  }
  std::printf("Press keys; q or Ctrl+C twice quits.\n");
  std::fflush(stdout);

  std::string bytes;  // what came since the last key
  bool ctrl_c_before = false;
  bool done = false;
  while (!done) {
    pollfd input{fd, POLLIN, 0};
    const int timeout = decoder.partial() ? static_cast<int>(KeyInput::escape_delay.count()) : -1;
    const int ready = poll(&input, 1, timeout);
    if (ready < 0) continue;
    if (ready == 0) {
      decoder.timeout();
    } else {
      unsigned char b;
      if (read(fd, &b, 1) != 1) break;
      bytes.push_back(static_cast<char>(b));
      decoder.feed(b);
    }
    while (auto event = decoder.next_event()) {
      std::printf("%-24s %s\n", hex_bytes(bytes).c_str(), key_name(*event).c_str());
      bytes.clear();
      const bool ctrl_c = event->is_character() && event->byte == 3;
      if ((event->is_character() && event->byte == 'q') || (ctrl_c && ctrl_c_before)) done = true;
      ctrl_c_before = ctrl_c;
    }
    std::fflush(stdout);
  }
  if (is_tty) tcsetattr(fd, TCSANOW, &saved);
  return 0;
}
