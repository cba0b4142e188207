#include "harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "child_environment.h"
#include "console/terminal/pc_palette.h"
#include "glyphs.h"
#include "picture.h"
#include "support/file_bytes.h"

extern char** environ;

namespace trombal::e2e {
namespace {

constexpr const char* faketime_library = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// The RGB of xterm's fixed colours 16-255: a 6x6x6 cube, then 24 greys.
std::uint32_t xterm_rgb(int index) {
  if (index >= 232) {
    const std::uint32_t grey = 8 + 10 * (index - 232);
    return grey << 16 | grey << 8 | grey;
  }
  static constexpr std::uint32_t levels[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};
  const int n = index - 16;
  return levels[n / 36] << 16 | levels[n / 6 % 6] << 8 | levels[n % 6];
}

int pc_colour_of_xterm_index(int index) {
  for (std::size_t pc = 0; pc < pc_palette.size(); ++pc) {
    if (pc_palette[pc].xterm256 == index) return static_cast<int>(pc);
  }
  return -1;
}

int pc_colour_of_ansi(int index) {
  for (std::size_t pc = 0; pc < pc_palette.size(); ++pc) {
    if (pc_palette[pc].ansi16 == index) return static_cast<int>(pc);
  }
  return -1;
}

// The PC colour of an entry of the 256-colour table: the renderer draws PC
// colour c as xterm entry pc_palette[c].xterm256, so only those map back.
int pc_colour_of_256(const VTermColor& colour) {
  if (VTERM_COLOR_IS_INDEXED(&colour)) return pc_colour_of_xterm_index(colour.indexed.idx);
  const std::uint32_t rgb = std::uint32_t{colour.rgb.red} << 16 | colour.rgb.green << 8 | colour.rgb.blue;
  for (int index = 16; index < 256; ++index) {
    if (xterm_rgb(index) == rgb) {
      const int pc = pc_colour_of_xterm_index(index);
      if (pc >= 0) return pc;
    }
  }
  return -1;
}

// The PC colour a cell shows at the session's colour depth. The terminal's
// default colours are never a PC colour: PC black must be drawn as black.
int pc_colour_of(const VTermColor& colour, bool default_flag, ColourDepth depth, bool bright) {
  if (default_flag) return -1;
  if (depth == ColourDepth::Full) return pc_colour_of_256(colour);
  if (!VTERM_COLOR_IS_INDEXED(&colour)) return -1;
  const int index = colour.indexed.idx;
  if (depth == ColourDepth::Sixteen) return index < 16 ? pc_colour_of_ansi(index) : -1;
  return index < 8 ? pc_colour_of_ansi(bright ? index + 8 : index) : -1;
}

std::string existing(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

ColourDepth colour_depth_of_term(std::string_view term) {
  if (term == "xterm-16color") return ColourDepth::Sixteen;
  if (term == "xterm") return ColourDepth::Eight;
  return ColourDepth::Full;
}

struct Session::Callbacks {
  static int bell(void* user) {
    ++static_cast<Session*>(user)->bells_;
    return 1;
  }
  // Answers the terminal gives to the program's queries go back to it.
  static void output(const char* bytes, std::size_t length, void* user) {
    auto& session = *static_cast<Session*>(user);
    if (session.master_fd_ >= 0 && session.options_.answers_queries) {
      [[maybe_unused]] auto written = ::write(session.master_fd_, bytes, length);
    }
  }
  // XTWINOPS 8 ; rows ; columns t, which libvterm leaves to its caller.
  static int csi(const char* leader, const long args[], int argcount, const char* intermed, char command,
                 void* user) {
    if (command != 't' || leader != nullptr || intermed != nullptr || argcount != 3 || CSI_ARG(args[0]) != 8)
      return 0;
    auto& session = *static_cast<Session*>(user);
    session.size_requests_.push_back({static_cast<int>(CSI_ARG(args[1])), static_cast<int>(CSI_ARG(args[2]))});
    session.size_request_pending_ = session.options_.takes_size_requests;
    return 1;
  }
  static constexpr VTermParserCallbacks fallbacks{
      .text = nullptr,
      .control = nullptr,
      .escape = nullptr,
      .csi = csi,
      .osc = nullptr,
      .dcs = nullptr,
      .resize = nullptr,
  };
  static constexpr VTermScreenCallbacks screen{
      .damage = nullptr,
      .moverect = nullptr,
      .movecursor = nullptr,
      .settermprop = nullptr,
      .bell = bell,
      .resize = nullptr,
      .sb_pushline = nullptr,
      .sb_popline = nullptr,
  };
};

Session::Session(SessionOptions options) : options_(std::move(options)) {
  if (options_.working_directory.empty()) make_directory();
  vterm_ = vterm_new(options_.rows, options_.columns);
  vterm_set_utf8(vterm_, options_.utf8 ? 1 : 0);
  vterm_output_set_callback(vterm_, Callbacks::output, this);
  screen_ = vterm_obtain_screen(vterm_);
  // Model the alternate screen too, so that a program that leaves its last
  // screen only there is seen to lose it at exit.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_set_callbacks(screen_, &Callbacks::screen, this);
  vterm_screen_set_unrecognised_fallbacks(screen_, &Callbacks::fallbacks, this);
  vterm_screen_reset(screen_, 1);
  // Bold stays an attribute, so that an eight-colour cell tells its bright
  // foreground by it rather than by a changed index.
  vterm_state_set_bold_highbright(vterm_obtain_state(vterm_), 0);
  start();
}

Session::~Session() {
  if (!exit_status_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    reap(true);
  }
  if (master_fd_ >= 0) ::close(master_fd_);
  master_fd_ = -1;
  vterm_free(vterm_);
  if (own_directory_) {
    std::error_code ignored;
    std::filesystem::remove_all(options_.working_directory, ignored);
  }
}

void Session::make_directory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "trombal-e2e-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  options_.working_directory = pattern;
  own_directory_ = true;
  const std::filesystem::path data = std::filesystem::path(TROMBAL_SOURCE_DIR) / "data";
  for (const char* name : {"sons.dat", "montreur.000"}) {
    if (std::filesystem::exists(data / name)) {
      std::filesystem::copy_file(data / name, std::filesystem::path(pattern) / name);
    }
  }
}

void Session::start() {
  // Everything the child needs is built here: between fork and exec it only
  // makes system calls.
  std::vector<std::string> command = options_.command;
  if (command.empty()) command.push_back(TROMBAL_BINARY);
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string name = name_of(*entry);
    if (name == "LINES" || name == "COLUMNS" || name.starts_with("FAKETIME") || name == "LD_PRELOAD") continue;
    env.emplace_back(*entry);
  }
  set_entry(env, "TERM=xterm-256color");
  set_entry(env, "TZ=UTC");
  set_entry(env, "LC_ALL=C.UTF-8");
  if (!options_.frozen_time.empty()) {
    set_entry(env, std::string("LD_PRELOAD=") + faketime_library);
    // A frozen clock: the time given without a leading "@" stands still.
    set_entry(env, "FAKETIME=" + options_.frozen_time);
    set_entry(env, "FAKETIME_DONT_FAKE_MONOTONIC=1");
    // The preloaded library comes before the sanitizer runtime.
    const std::string asan = existing("ASAN_OPTIONS");
    set_entry(env, "ASAN_OPTIONS=" + asan + (asan.empty() ? "" : ":") + "verify_asan_link_order=0");
  }
  for (const std::string& entry : options_.extra_env) set_entry(env, entry);
  for (const std::string& entry : env) {
    if (name_of(entry) == "TERM") colour_depth_ = colour_depth_of_term(std::string_view(entry).substr(5));
  }

  const std::vector<char*> argv = exec_array(command);
  const std::vector<char*> envp = exec_array(env);
  const std::string stdout_path = options_.working_directory + "/" + std::string(stdout_file_name);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(options_.rows);
  size.ws_col = static_cast<unsigned short>(options_.columns);
  pid_ = ::forkpty(&master_fd_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "forkpty");
  if (pid_ == 0) {
    // A terminal starts its program with every signal at its default and
    // none blocked, whatever the harness was started with (a background
    // job of a shell ignores SIGINT and SIGQUIT).
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) ::signal(signal_number, SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::chdir(options_.working_directory.c_str()) != 0) ::_exit(126);
    if (options_.redirect_stdout_to_file) {
      const int fd = ::open(stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) ::_exit(126);
      ::close(fd);
    }
    if (!options_.stderr_file.empty()) {
      const int fd = ::open(options_.stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0) ::_exit(126);
      ::close(fd);
    }
    ::execve(argv[0], argv.data(), envp.data());
    static constexpr char message[] = "e2e: cannot run the program\r\n";
    [[maybe_unused]] auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(127);
  }
  ::fcntl(master_fd_, F_SETFD, FD_CLOEXEC);
  // Non-blocking, so that a long send while the program waits for us to
  // read its output pumps that output instead of locking both sides.
  ::fcntl(master_fd_, F_SETFL, ::fcntl(master_fd_, F_GETFL) | O_NONBLOCK);
}

void Session::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(master_fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        if (!reading_) return;  // nobody reads the program's output: it may never read on
        pump(10ms);  // the program reads slower than we type
        continue;
      }
      return;  // the program has gone; what it shows says why
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool Session::pump(std::chrono::milliseconds timeout) {
  if (output_ended_) return false;
  if (!reading_) {
    std::this_thread::sleep_for(std::max(timeout, 0ms));
    return false;
  }
  pollfd ready{master_fd_, POLLIN, 0};
  const int count = ::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(timeout.count(), 0)));
  if (count <= 0) return false;
  char buffer[65536];
  const ssize_t length = ::read(master_fd_, buffer, sizeof buffer);
  if (length > 0) {
    bytes_received_ += static_cast<std::size_t>(length);
    vterm_input_write(vterm_, buffer, static_cast<std::size_t>(length));
    cursor_modes_.feed(std::string_view(buffer, static_cast<std::size_t>(length)));
    vterm_screen_flush_damage(screen_);
    if (size_request_pending_) {
      size_request_pending_ = false;
      const SizeRequest wanted = size_requests_.back();
      resize(wanted.rows, wanted.columns);
    }
    return true;
  }
  if (length < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  // EIO: every holder of the terminal's other side has closed it.
  output_ended_ = true;
  return false;
}

bool Session::wait_for(const std::function<bool(const Session&)>& condition,
                       std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition(*this)) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) return false;
    if (!pump(left) && output_ended_) return condition(*this);
  }
  return true;
}

bool Session::wait_for_text(int row, int column, std::string_view text, std::chrono::milliseconds timeout) {
  return wait_for(
      [&](const Session& session) {
        for (std::size_t i = 0; i < text.size(); ++i) {
          const int c = column + static_cast<int>(i);
          if (c > session.columns()) return false;
          if (session.cell(row, c).character != static_cast<std::uint8_t>(text[i])) return false;
        }
        return true;
      },
      timeout);
}

void Session::settle(std::chrono::milliseconds quiet) {
  const auto cap = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < cap && pump(quiet)) {
  }
}

ScreenCell Session::cell(int row, int column) const {
  if (row < 1 || row > rows() || column < 1 || column > columns()) {
    throw std::out_of_range("no cell at row " + std::to_string(row) + ", column " + std::to_string(column));
  }
  VTermScreenCell raw{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &raw);
  ScreenCell cell;
  // A cell never written, or erased, holds no character: a blank.
  cell.character = byte_of(raw.chars[0] == 0 ? U' ' : raw.chars[0]);
  // Bold brightens only an eight-colour foreground; elsewhere it is no colour.
  const bool bright = colour_depth_ == ColourDepth::Eight && raw.attrs.bold;
  cell.foreground = pc_colour_of(raw.fg, VTERM_COLOR_IS_DEFAULT_FG(&raw.fg), colour_depth_, bright);
  cell.background = pc_colour_of(raw.bg, VTERM_COLOR_IS_DEFAULT_BG(&raw.bg), colour_depth_, false);
  if (raw.attrs.reverse) std::swap(cell.foreground, cell.background);
  cell.blink = raw.attrs.blink;
  return cell;
}

std::string Session::row_text(int row) const {
  std::string text;
  for (int column = 1; column <= columns(); ++column) text += static_cast<char>(cell(row, column).character);
  return text;
}

std::string Session::row_characters(int row) const {
  std::string text;
  for (int column = 1; column <= columns(); ++column) {
    VTermScreenCell raw{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &raw);
    append_utf8(text, raw.chars[0] == 0 ? U' ' : raw.chars[0]);
  }
  return text;
}

bool Session::reverse(int row, int column) const {
  VTermScreenCell raw{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &raw);
  return raw.attrs.reverse;
}

int Session::cursor_row() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.row + 1;
}

int Session::cursor_column() const {
  VTermPos position;
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.col + 1;
}

void Session::reap(bool block) {
  if (exit_status_ || pid_ <= 0) return;
  int status = 0;
  pid_t result;
  do {
    result = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (result < 0 && errno == EINTR);
  if (result != pid_) return;
  exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Session::running() {
  reap(false);
  return !exit_status_ && !output_ended_;
}

std::optional<int> Session::wait_exit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    reap(false);
    if (exit_status_) break;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) return std::nullopt;
    // Keep reading, or a program blocked on a full terminal never ends.
    if (!pump(std::min(left, 20ms)) && output_ended_) ::usleep(2000);
  }
  while (pump(20ms)) {
  }
  return exit_status_;
}

std::string Session::picture() const {
  std::ostringstream out;
  for (int row = 1; row <= rows(); ++row) out << picture_row(region(*this, row, 1, 1, columns())[0]) << '\n';
  out << "cursor: row " << cursor_row() << ", column " << cursor_column() << ", "
      << (cursor_visible() ? "shown" : "hidden") << '\n';
  return out.str();
}

void Session::resize(int rows, int columns) {
  options_.rows = rows;
  options_.columns = columns;
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (master_fd_ >= 0) ::ioctl(master_fd_, TIOCSWINSZ, &size);
}

void Session::hang_up() {
  if (master_fd_ >= 0) ::close(master_fd_);
  master_fd_ = -1;
  output_ended_ = true;
}

std::optional<termios> Session::terminal_modes() const {
  termios modes{};
  if (master_fd_ < 0 || ::tcgetattr(master_fd_, &modes) != 0) return std::nullopt;
  return modes;
}

bool Session::set_terminal_modes(const termios& modes) {
  return master_fd_ >= 0 && ::tcsetattr(master_fd_, TCSANOW, &modes) == 0;
}

void Session::write_from_outside(std::string_view bytes) {
  if (master_fd_ < 0) return;
  const char* name = ::ptsname(master_fd_);
  if (name == nullptr) return;
  const int fd = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  ::close(fd);
  pump(50ms);
}

std::string Session::file(std::string_view name) const {
  return trombal::testing::read_bytes(std::filesystem::path(options_.working_directory) / name);
}

}  // namespace trombal::e2e
