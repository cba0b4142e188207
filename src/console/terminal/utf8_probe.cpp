#include "console/terminal/utf8_probe.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "console/terminal/tty_write.h"
#include "runtime/stop_signal.h"

namespace trombal {

namespace {

// CR, then DSR 6 (ECMA-48 8.3.35), U+00E9 in UTF-8, DSR 6 again. Its bytes
// are no C1 controls to an 8-bit terminal (0xC3 0xA9 are two Latin-1
// letters), so such a terminal draws them as two characters.
constexpr std::string_view probe_bytes = "\r\x1b[6n\xC3\xA9\x1b[6n";
// CR and EL (ECMA-48 8.3.41): the line blank again where the probe wrote.
constexpr std::string_view probe_cleared = "\r\x1b[K";

// The number at the front of `rest`, taken off it; -1 when there is none.
int take_number(std::string_view& rest) {
  int value = 0;
  std::size_t digits = 0;
  while (digits < rest.size() && digits < 6 && std::isdigit(static_cast<unsigned char>(rest[digits])))
    value = value * 10 + (rest[digits++] - '0');
  if (digits == 0) return -1;
  rest.remove_prefix(digits);
  return value;
}

// The report at the front of `bytes` and its length, or a length of 0.
std::size_t report_at(std::string_view bytes, CursorReport& report) {
  std::string_view rest = bytes;
  if (!rest.starts_with("\x1b[")) return 0;
  rest.remove_prefix(2);
  const int row = take_number(rest);
  if (row < 0 || !rest.starts_with(';')) return 0;
  rest.remove_prefix(1);
  const int column = take_number(rest);
  if (column < 0 || !rest.starts_with('R')) return 0;
  report = {row, column};
  return bytes.size() - rest.size() + 1;
}

}  // namespace

TerminalAnswers split_cursor_reports(std::string_view bytes) {
  TerminalAnswers answers;
  while (!bytes.empty()) {
    CursorReport report{};
    if (const std::size_t length = report_at(bytes, report)) {
      answers.reports.push_back(report);
      bytes.remove_prefix(length);
    } else {
      answers.other += bytes.front();
      bytes.remove_prefix(1);
    }
  }
  return answers;
}

bool terminal_decodes_utf8(const std::vector<CursorReport>& reports) {
  if (reports.size() < 2) return true;
  const CursorReport& before = reports[0];
  const CursorReport& after = reports[1];
  return before.row != after.row || after.column - before.column <= 1;
}

Utf8Probe probe_utf8(int fd) {
  termios saved{};
  if (tcgetattr(fd, &saved) != 0) return {};
  // No echo of the answers, and reads that return what has come.
  termios probing = saved;
  probing.c_lflag &= ~(ICANON | ECHO);
  probing.c_cc[VMIN] = 0;
  probing.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &probing) != 0) return {};
  write_all(fd, probe_bytes);

  std::string received;
  const auto deadline = std::chrono::steady_clock::now() + utf8_probe_wait;
  while (split_cursor_reports(received).reports.size() < 2 && !stop_signal_noted()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd input{fd, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;  // a hung-up terminal: the key loop will see it
    received.append(buffer, static_cast<std::size_t>(n));
  }
  write_all(fd, probe_cleared);
  // TCSANOW: keys typed since stay queued for the game.
  tcsetattr(fd, TCSANOW, &saved);

  TerminalAnswers answers = split_cursor_reports(received);
  const int come = static_cast<int>(std::min<std::size_t>(answers.reports.size(), 2));
  return {terminal_decodes_utf8(answers.reports), std::move(answers.other), 2 - come};
}

}  // namespace trombal
