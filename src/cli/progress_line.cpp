#include "cli/progress_line.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <new>
#include <string_view>
#include <system_error>

#include "cli/locale_text.h"
#include "encoding/utf8.h"
#include "runtime/thread_without_signals.h"

namespace trombal::cli {
namespace {

using namespace std::chrono_literals;

// Runs shorter than this show no line at all.
constexpr auto quiet_start = 3s;
constexpr auto interval = 1s;

// Writes text to standard error only if the terminal takes it at once: a
// terminal that stopped reading must never hold the job up, nor its end.
void write_if_room(std::string_view text) {
  pollfd room{STDERR_FILENO, POLLOUT, 0};
  if (poll(&room, 1, 0) != 1 || (room.revents & POLLOUT) == 0) return;
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
}

}  // namespace

ProgressLine::ProgressLine(std::function<std::string()> describe, bool utf8, bool output_aside)
    : describe_(std::move(describe)), utf8_(utf8) {
  if (isatty(STDERR_FILENO) != 1 || (!output_aside && isatty(STDOUT_FILENO) == 1)) return;
  try {
    thread_ = start_thread_without_signals([this] { run(); });
  } catch (const std::system_error&) {
    // No thread: the job goes on without its line.
  }
}

ProgressLine::~ProgressLine() {
  {
    const std::lock_guard guard(lock_);
    stop_ = true;
  }
  stop_asked_.notify_all();
  if (thread_.joinable()) thread_.join();
  const std::lock_guard guard(lock_);
  wipe();
}

void ProgressLine::aside(const std::function<void()>& write) {
  const std::lock_guard guard(lock_);
  wipe();
  write();
}

void ProgressLine::run() {
  const auto start = std::chrono::steady_clock::now();
  std::unique_lock guard(lock_);
  if (stop_asked_.wait_for(guard, quiet_start, [this] { return stop_; })) return;
  do {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    try {
      show("trombal: " + describe_() + ", " + std::to_string(seconds.count()) + " s");
    } catch (const std::bad_alloc&) {
      // No room for the line this time: the job itself says so if it lacks it too.
    }
  } while (!stop_asked_.wait_for(guard, interval, [this] { return stop_; }));
}

void ProgressLine::show(const std::string& text) {
  const std::string shown = message_for_output(text, utf8_);
  // Characters, not bytes: what the line covers on the terminal.
  const std::size_t length = utf8_character_count(shown);
  // Spaces over what is left of a longer line before.
  write_if_room("\r" + shown + std::string(shown_ > length ? shown_ - length : 0, ' ') + "\r");
  shown_ = length;
}

void ProgressLine::wipe() {
  if (shown_ == 0) return;
  // Without allocating: it is done in the destructor too.
  char spaces[256];
  const std::size_t length = std::min(shown_, sizeof spaces - 2);
  spaces[0] = '\r';
  std::fill_n(spaces + 1, length, ' ');
  spaces[length + 1] = '\r';
  write_if_room(std::string_view(spaces, length + 2));
  shown_ = 0;
}

}  // namespace trombal::cli
