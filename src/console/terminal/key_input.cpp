#include "console/terminal/key_input.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console/terminal/terminal_signals.h"
#include "runtime/stop_signal.h"
#include "console/terminal/utf8_probe.h"

namespace trombal {

namespace {
// Draining typed-ahead input stops after this much, so that a source that
// never runs dry (a device, a fast pipe) cannot hold the program.
constexpr std::size_t most_discarded = 1 << 16;
}  // namespace

KeyInput::KeyInput(int fd, int signal_fd, KeyDecoder decoder)
    : fd_(fd), signal_fd_(signal_fd), decoder_(std::move(decoder)) {}

// A stop signal is looked at before every key, not only when poll() wakes
// for the signal pipe: keys typed ahead are decoded many at a time, and each
// may cost a tone's wait, so a flood of them would hold the stop back.
bool KeyInput::stopped() {
  if (stop_signal_noted()) signalled_ = true;
  return signalled_;
}

KeyEvent KeyInput::wait(const std::function<void()>& on_resize) {
  for (;;) {
    if (stopped()) return KeyEvent::hang_up();
    if (auto event = decoder_.next_event()) return *event;
    if (input_ended_) return KeyEvent::hang_up();
    int timeout_ms = -1;
    if (decoder_.partial()) {
      const auto left = escape_delay - (std::chrono::steady_clock::now() - last_byte_);
      if (left <= std::chrono::steady_clock::duration::zero()) {
        decoder_.timeout();
        continue;
      }
      // Rounded up, so that the wake-up never comes before the delay.
      timeout_ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
    }
    pump(timeout_ms, on_resize);
  }
}

bool KeyInput::ready(const std::function<void()>& on_resize) {
  if (!stopped() && !decoder_.has_event() && !input_ended_) {
    pump(0, on_resize);
    time_out_if_due();
  }
  return stopped() || decoder_.has_event() || input_ended_;
}

void KeyInput::discard() {
  decoder_.clear();
  if (isatty(fd_)) tcflush(fd_, TCIFLUSH);
  char buffer[512];
  for (std::size_t dropped = 0; dropped < most_discarded && !input_ended_;) {
    pollfd input{fd_, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0) break;
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
      end_of_input();
      break;
    }
    if (n > 0) dropped += static_cast<std::size_t>(n);
  }
  decoder_.clear();
}

void KeyInput::take_typed(std::string_view bytes) {
  for (const char byte : bytes) decoder_.feed(static_cast<unsigned char>(byte));
  if (!bytes.empty()) last_byte_ = std::chrono::steady_clock::now();
}

void KeyInput::drop_late_cursor_reports(int count) {
  late_reports_ = count;
  late_reports_until_ = std::chrono::steady_clock::now() + late_report_window;
}

void KeyInput::time_out_if_due() {
  if (decoder_.partial() && std::chrono::steady_clock::now() - last_byte_ >= escape_delay)
    decoder_.timeout();
}

void KeyInput::pump(int timeout_ms, const std::function<void()>& on_resize) {
  pollfd fds[2] = {{fd_, POLLIN, 0}, {signal_fd_, POLLIN, 0}};
  const int count = poll(fds, signal_fd_ >= 0 ? 2 : 1, timeout_ms);
  if (count < 0) {
    if (errno != EINTR && errno != EAGAIN) end_of_input();
    return;
  }
  if (signal_fd_ >= 0 && (fds[1].revents & POLLIN)) {
    char signals[64];
    const ssize_t n = read(signal_fd_, signals, sizeof signals);
    bool redraw = false;
    for (ssize_t i = 0; i < n; ++i) {
      if (signals[i] == terminal_signals::hung_up) signalled_ = true;
      if (signals[i] == terminal_signals::resized || signals[i] == terminal_signals::continued) redraw = true;
    }
    if (redraw && !signalled_ && on_resize) on_resize();
  }
  if (fds[0].revents != 0) read_input();
}

void KeyInput::read_input() {
  unsigned char buffer[256];
  const ssize_t n = read(fd_, buffer, sizeof buffer);
  if (n > 0) {
    std::string_view bytes(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
    last_byte_ = std::chrono::steady_clock::now();
    // A terminal writes its answer at once, so it comes in one read.
    TerminalAnswers answers;
    if (late_reports_ > 0 && last_byte_ < late_reports_until_) {
      answers = split_cursor_reports(bytes);
      late_reports_ -= static_cast<int>(answers.reports.size());
      bytes = answers.other;
    }
    for (const char byte : bytes) decoder_.feed(static_cast<unsigned char>(byte));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    // End of input, or EIO from a terminal that hung up.
    end_of_input();
  }
}

void KeyInput::end_of_input() {
  decoder_.timeout();  // a last lone Esc is still a key
  input_ended_ = true;
}

}  // namespace trombal
