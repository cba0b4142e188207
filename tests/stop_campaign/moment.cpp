#include "moment.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "harness.h"

namespace trombal::campaign {

using e2e::Session;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view best_words_name = "mots";
// The report of a best-words file that could not be written out.
constexpr std::string_view disk_full_report = "Disk full in module TROMBAL! at address ";
constexpr std::string_view hit_any_key = "Hit any key to return to system";
constexpr std::string_view stderr_file = "e2e-stderr.log";

// Where the best-words file lies in the session's directory, and the name
// typed for it.
std::filesystem::path best_words_folder(const Moment& moment) {
  return moment.set_up == SetUp::FullDisk ? std::filesystem::path(full_disk_folder) : std::filesystem::path();
}
std::string typed_best_words_name(const Moment& moment) {
  return moment.set_up == SetUp::FullDisk ? std::string(full_disk_folder) + "\\" + std::string(best_words_name)
                                           : std::string(best_words_name);
}

// A row of the screen showing `text`, 0 when none does.
int row_showing(const Session& session, std::string_view text) {
  for (int row = 1; row <= session.rows(); ++row)
    if (session.row_text(row).find(text) != std::string::npos) return row;
  return 0;
}
// A step's screen may wait behind a flood of beeps (300 keys take over two
// seconds) or a slow start.
constexpr auto step_timeout = 5s;
constexpr auto first_screen = 10s;

std::string trimmed_row(const Session& session, int row) {
  std::string text = session.row_text(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Keys that the menu answers with a beep: neither a, b nor c.
std::string wrong_keys(int count) {
  static constexpr std::string_view keys = "xyz123";
  std::string typed;
  for (int i = 0; i < count; ++i) typed += keys[static_cast<std::size_t>(i) % keys.size()];
  return typed;
}

// What the script knows of the words, for the check at the end.
struct Words {
  std::vector<std::string> kept;   // each seen kept: the prompt came back after its "+"
  std::optional<std::string> sent;  // "+" sent, not yet seen kept
};

struct Step {
  std::string name;
  std::function<bool()> run;  // false: its screen did not come
};

// The script of one moment, step by step.
class Script {
 public:
  Script(Session& session, const Moment& moment, Words& words)
      : session_(session), moment_(moment), words_(words) {
    build();
  }
  std::vector<Step>& steps() { return steps_; }

 private:
  void add(std::string name, std::function<bool()> run) { steps_.push_back({std::move(name), std::move(run)}); }

  bool text(int row, int column, std::string_view text, std::chrono::milliseconds timeout = step_timeout) {
    return session_.wait_for_text(row, column, text, timeout);
  }
  bool menu() { return text(10, 28, "a) Generer des mots laids") && text(12, 28, "c) Quitter Trombal"); }
  bool prompt() { return text(1, 1, "Nombre de syllabes->"); }

  bool keep_a_word() {
    session_.send("1\r");
    if (!text(1, 1, "Le mot est:")) return false;
    if (!session_.wait_for([](const Session& s) { return !trimmed_row(s, 2).empty(); }, step_timeout)) return false;
    session_.settle(100ms);
    words_.sent = trimmed_row(session_, 2);
    session_.send("+");
    if (!prompt()) return false;
    words_.kept.push_back(*words_.sent);
    words_.sent.reset();
    return true;
  }

  void build() {
    add("start", [this] { return text(11, 29, "P R E S S", first_screen); });
    add("menu", [this] {
      session_.send(" ");
      return menu();
    });
    add("menu keys typed ahead", [this] {
      session_.send(wrong_keys(moment_.menu_keys));
      return true;
    });
    add("dialogue", [this] {
      session_.send("a");
      return text(1, 1, "Nom du fichier pour sauver vos meilleurs mots -> ");
    });
    add("best-words name", [this] {
      session_.send(typed_best_words_name(moment_) + "\r");
      return text(5, 1, "Press any key...");
    });
    add("instructions", [this] {
      session_.send(" ");
      return prompt();
    });
    for (int i = 0; i < moment_.kept_words; ++i)
      add("word kept " + std::to_string(i + 1), [this] { return keep_a_word(); });

    switch (moment_.set_up) {
      case SetUp::SilentViewerFifo: build_silent_viewer(); break;
      case SetUp::StalledTerminal:
      case SetUp::StalledTerminalAndSound: build_stalled_terminal(); break;
      case SetUp::FullDisk: build_full_disk(); break;
      default: build_sound_tail(); break;
    }
  }

  // Back to the menu, the best-words file is written out: on a full disk
  // that is reported, and a key after the report ends the program.
  void build_full_disk() {
    add("back to the menu", [this] {
      session_.send("0\r");
      return session_.wait_for(
          [](const Session& s) { return row_showing(s, hit_any_key) != 0 || row_showing(s, "c) Quitter Trombal") != 0; },
          step_timeout);
    });
    add("a key for the report", [this] {
      session_.settle(100ms);
      if (row_showing(session_, hit_any_key) != 0) session_.send(" ");
      return true;
    });
    add("menu keys typed ahead again", [this] {
      session_.send(wrong_keys(moment_.menu_keys));
      return true;
    });
  }

  // Words dropped in a flood, the viewer on the kept words, more beeps.
  void build_sound_tail() {
    add("dialogue keys typed ahead", [this] {
      std::string typed;
      for (int i = 0; i < moment_.dialogue_keys; ++i) typed += "2\r ";
      session_.send(typed);
      return true;
    });
    add("back to the menu", [this] {
      session_.send("0\r");
      return menu();
    });
    add("viewer", [this] {
      session_.send("b");
      return text(20, 1, "Nom du fichier des meilleurs mots -> ");
    });
    add("viewer shows the words", [this] {
      session_.send(std::string(best_words_name) + "\r");
      const bool shown =
          session_.wait_for([](const Session& s) { return !trimmed_row(s, 11).empty(); }, step_timeout);
      session_.settle(300ms);
      return shown;
    });
    add("viewer left", [this] {
      session_.send(std::string(static_cast<std::size_t>(moment_.kept_words), ' '));  // a key for each word
      return menu();
    });
    add("menu keys typed ahead again", [this] {
      session_.send(wrong_keys(moment_.menu_keys));
      return true;
    });
    add("menu", [this] {
      session_.settle(200ms);
      return true;
    });
  }

  // The viewer waits in a read of a FIFO that stays silent.
  void build_silent_viewer() {
    add("back to the menu", [this] {
      session_.send("0\r");
      return menu();
    });
    add("viewer", [this] {
      session_.send("b");
      return text(20, 1, "Nom du fichier des meilleurs mots -> ");
    });
    add("viewer reads the FIFO", [this] {
      session_.send(std::string(silent_file_name) + "\r");
      session_.settle(300ms);
      return true;
    });
    add("still reading", [this] {
      session_.settle(300ms);
      return true;
    });
  }

  // Back at the menu, whose frame is much to draw, nothing more is read of
  // the program's output, while window changes have it draw the whole
  // screen again and again until its writes block.
  void build_stalled_terminal() {
    add("back to the menu", [this] {
      session_.send("0\r");
      return menu();
    });
    const auto resizes = [this] {
      for (int i = 0; i < 20; ++i) {
        session_.resize(i % 2 == 0 ? 40 : 25, i % 2 == 0 ? 120 : 80);
        std::this_thread::sleep_for(15ms);
      }
      return true;
    };
    add("terminal stops reading", [this, resizes] {
      // A wrong key's tone, for the stalled device to hold, as the
      // terminal stops.
      if (moment_.set_up == SetUp::StalledTerminalAndSound) session_.send("x");
      session_.stop_reading();
      return resizes();
    });
    add("window changes unread", resizes);
    add("keys unread", [this] {
      session_.send(wrong_keys(moment_.menu_keys) + "a" + std::string(best_words_name) + "\r");
      std::this_thread::sleep_for(100ms);
      return true;
    });
  }

  Session& session_;
  const Moment& moment_;
  Words& words_;
  std::vector<Step> steps_;
};

// A file of /proc, empty when it cannot be read: its process may end
// while it is read (and a stream would raise then).
std::string proc_file(const std::filesystem::path& path) {
  std::string text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  return text;
}

// Processes left in the program's session (it leads one of its own).
std::vector<int> processes_of_session(pid_t session_id) {
  std::vector<int> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
      continue;
    const std::string text = proc_file(entry.path() / "stat");
    const auto end_of_name = text.rfind(')');
    if (end_of_name == std::string::npos) continue;
    std::istringstream fields(text.substr(end_of_name + 2));
    std::string state;
    long parent = 0, group = 0, session = 0;
    fields >> state >> parent >> group >> session;
    if (session == session_id) found.push_back(std::stoi(name));
  }
  return found;
}

// The best-words file in `folder` of the session's directory, found
// whatever letter case the program gave it.
std::optional<std::string> best_words_file(const Session& session, const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(session.directory()) / folder)) {
    std::string found = entry.path().filename().string();
    std::string lower = found;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == best_words_name) return session.file((folder / found).string());
  }
  return std::nullopt;
}

// Every word seen kept is on disk, in order and whole; the one whose "+"
// was sent but not yet answered may follow, whole too. When the loss was
// reported, the file may hold fewer words, but whole ones still.
std::string check_words(const Session& session, const std::filesystem::path& folder, const Words& words,
                        bool loss_reported) {
  const std::optional<std::string> file = best_words_file(session, folder);
  if (!file) return words.kept.empty() || loss_reported ? "" : "the best-words file is missing";
  std::vector<std::string> lines;
  std::string_view rest = *file;
  while (!rest.empty()) {
    const auto end = rest.find("\r\n");
    if (end == std::string_view::npos) return "a word cut short at the end of the file";
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end + 2);
  }
  std::vector<std::string> allowed = words.kept;
  if (words.sent) allowed.push_back(*words.sent);
  const bool prefix = (lines.size() >= words.kept.size() || loss_reported) && lines.size() <= allowed.size() &&
                      std::equal(lines.begin(), lines.end(), allowed.begin());
  if (prefix) return "";
  std::ostringstream out;
  out << "the file holds " << lines.size() << " words, not the " << words.kept.size() << " kept";
  return out.str();
}

// The system call the program's main thread waits in, by name where it
// is one the program waits in; empty when it runs.
std::string waiting_in(pid_t pid) {
  std::istringstream syscall(proc_file("/proc/" + std::to_string(pid) + "/syscall"));
  std::string number;
  if (!(syscall >> number) || number == "running") return "";
  static const std::pair<const char*, const char*> names[] = {
      {"0", "read"}, {"1", "write"}, {"2", "open"}, {"7", "poll"}, {"202", "futex"}, {"230", "clock_nanosleep"},
      {"257", "openat"}, {"271", "ppoll"}, {"35", "nanosleep"}, {"16", "ioctl"}};
  for (const auto& [n, name] : names)
    if (number == n) return name;
  return "system call " + number;
}

// Waits until the session's child is the program itself: a terminal closed
// before then fails the harness's own set-up of the child (forkpty's
// login_tty), which is no stop of the program.
bool runs_the_program(pid_t pid) {
  const std::filesystem::path program = std::filesystem::canonical(TROMBAL_BINARY);
  for (int i = 0; i < 1000; ++i) {
    std::error_code error;
    if (std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error) == program) return true;
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

// Where each thread of a program that did not end waits: state, system
// call and kernel wait channel, for the failure's report.
std::string threads_of(pid_t pid) {
  std::string where;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    const std::string stat = proc_file(task.path() / "stat");
    const auto end_of_name = stat.rfind(')');
    std::string syscall = proc_file(task.path() / "syscall");
    syscall = syscall.substr(0, syscall.find(' '));
    if (!where.empty()) where += ", ";
    where += task.path().filename().string() + " " +
             (end_of_name == std::string::npos ? "?" : stat.substr(end_of_name + 2, 1)) + " call " +
             (syscall.empty() ? "?" : syscall) + " in " + proc_file(task.path() / "wchan");
  }
  return where;
}

void send_stop(Session& session, Stop stop) {
  switch (stop) {
    case Stop::HangUpSignal: ::kill(session.pid(), SIGHUP); break;
    case Stop::Terminate: ::kill(session.pid(), SIGTERM); break;
    case Stop::Interrupt: ::kill(session.pid(), SIGINT); break;
    case Stop::CloseTerminal: session.hang_up(); break;
  }
}

int signal_of(Stop stop) {
  switch (stop) {
    case Stop::HangUpSignal:
    case Stop::CloseTerminal: return SIGHUP;
    case Stop::Terminate: return SIGTERM;
    case Stop::Interrupt: return SIGINT;
  }
  return 0;
}

void add_failure(std::string& failures, const std::string& what) {
  if (what.empty()) return;
  if (!failures.empty()) failures += "; ";
  failures += what;
}

}  // namespace

std::string_view name_of(Stop stop) {
  switch (stop) {
    case Stop::HangUpSignal: return "HUP";
    case Stop::Terminate: return "TERM";
    case Stop::Interrupt: return "INT";
    case Stop::CloseTerminal: return "close";
  }
  return "?";
}

Moment draw_moment(std::uint64_t seed) {
  Moment moment;
  moment.seed = seed;
  moment.set_up = all_set_ups[seed % all_set_ups.size()];
  moment.stop = all_stops[seed / all_set_ups.size() % std::size(all_stops)];
  // Drawn by hand from the engine's output, so that a seed means the same
  // moment whatever library the campaign is built with.
  std::mt19937_64 draw(seed);
  const auto below = [&draw](int bound) { return static_cast<int>(draw() % static_cast<std::uint64_t>(bound)); };
  moment.menu_keys = below(4) == 0 ? 0 : 1 + below(300);
  moment.kept_words = 1 + below(3);
  moment.dialogue_keys = below(40);
  moment.reading_for_ms = below(500);
  moment.delay_ms = below(250);
  moment.step_draw = below(1 << 20);
  moment.free_pages = below(2);
  return moment;
}

MomentResult run_moment(const Moment& moment) {
  MomentResult result;
  result.moment = moment;

  e2e::SessionOptions options;
  options.extra_env = {"ALSA_CONFIG_PATH=" + std::string(sound_configuration)};
  // A report made once the terminal has closed must reach someone.
  if (moment.set_up == SetUp::FullDisk) options.stderr_file = stderr_file;
  Session session(options);
  SetUpFixture fixture(moment.set_up, session.directory(), moment.reading_for_ms,
                       static_cast<std::size_t>(moment.free_pages) * 4096);

  if (!runs_the_program(session.pid())) {
    result.failure = "the program did not start";
    return result;
  }
  Words words;
  Script script(session, moment, words);
  std::vector<Step>& steps = script.steps();
  // The stop comes before step `chosen`; after the last one when it is the
  // script's length.
  const std::size_t chosen = static_cast<std::size_t>(moment.step_draw) % (steps.size() + 1);
  bool started = false;
  std::string missed;  // a step whose screen never came: the stop comes then
  for (std::size_t i = 0; i < chosen; ++i) {
    if (!steps[i].run()) {
      missed = steps[i].name;
      break;
    }
    if (i == 0) started = true;
  }
  result.step = missed.empty() ? (chosen < steps.size() ? steps[chosen].name : "end") : missed + " (did not come)";
  session.wait_for([](const Session&) { return false; }, std::chrono::milliseconds(moment.delay_ms));

  result.waiting_in = waiting_in(session.pid());
  const auto stopped = std::chrono::steady_clock::now();
  send_stop(session, moment.stop);
  const std::optional<int> status = session.wait_exit(wait_cap);
  const auto took = std::chrono::steady_clock::now() - stopped;
  result.took = std::chrono::duration_cast<std::chrono::milliseconds>(took);

  std::string failures;
  if (moment.stop == Stop::CloseTerminal) {
    result.restored = true;  // nothing is left to restore, nor to ask
  } else if (status) {
    session.resume_reading();
    session.settle(50ms);
    const std::optional<termios> modes = session.terminal_modes();
    const bool line_modes = modes && (modes->c_lflag & (ECHO | ICANON | ISIG)) == (ECHO | ICANON | ISIG);
    const bool cursor = session.cursor_visible();
    result.restored = line_modes && cursor;
    if (!line_modes) add_failure(failures, "echo, lines or signals still off");
    if (!cursor) add_failure(failures, "cursor still hidden");
  } else {
    add_failure(failures, "terminal left as the program had it");
  }

  // A best-words file that could not be written out is reported on the
  // screen, or on standard error once the terminal has closed.
  const bool loss_reported =
      moment.set_up == SetUp::FullDisk &&
      (row_showing(session, disk_full_report) != 0 ||
       session.file(stderr_file).starts_with("trombal: " + std::string(disk_full_report)));
  if (!status) {
    add_failure(failures, "still running " + std::to_string(wait_cap.count()) + " ms after the stop, threads: " +
                              threads_of(session.pid()));
  } else {
    // Before its first screen the program may not yet have its handlers:
    // the signal's own ending is right then. A report ends with its own.
    const bool status_right = *status == (loss_reported ? e2e::status_after_report : 0) ||
                              (!started && *status == 128 + signal_of(moment.stop));
    if (!status_right) add_failure(failures, "exit status " + std::to_string(*status));
    if (took > end_bound) add_failure(failures, "ended after " + std::to_string(result.took.count()) + " ms");
    const std::vector<int> left = processes_of_session(session.pid());
    if (!left.empty()) add_failure(failures, std::to_string(left.size()) + " processes left behind");
    result.ended_in_time = status_right && took <= end_bound && left.empty();
  }

  if (status) {
    const std::string words_failure = check_words(session, best_words_folder(moment), words, loss_reported);
    result.words_kept = words_failure.empty();
    add_failure(failures, words_failure);
  } else {
    add_failure(failures, "kept words not checked");
  }
  if (!failures.empty() && !missed.empty()) add_failure(failures, "step \"" + missed + "\" never came");
  result.failure = failures;
  return result;
}

}  // namespace trombal::campaign
