// CPU instructions per keystroke, counted by callgrind on the program's main
// thread (the tone thread's timer is left out): each figure is the difference
// between a session with 2N keys and one with N, divided by N, so start-up
// and exit cancel. The floor is minimal_curses drawing as many changed cells
// with one refresh, measured the same way.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "benches.h"
#include "callgrind_totals.h"
#include "harness.h"
#include "title_frame.h"
#include "work_directory.h"

namespace trombal::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto slow = 60s;  // everything is some 50 times slower under valgrind
const std::vector<std::string> counted_calls{"CursesTerminal::present", "LineEditor::put_group"};

using Keys = std::function<bool(e2e::Session&)>;

std::optional<CallgrindTotals> count(const WorkDirectory& directory, std::vector<std::string> program, const Keys& keys) {
  static int serial = 0;
  const std::string out = directory.path() + "/cg" + std::to_string(++serial);
  std::filesystem::create_directory(out);
  std::vector<std::string> command{"/usr/bin/valgrind", "--tool=callgrind", "--separate-threads=yes",
                                   "--callgrind-out-file=" + out + "/callgrind.out", "--log-file=" + out + "/valgrind.log"};
  command.insert(command.end(), program.begin(), program.end());
  {
    e2e::Session session(session_options(directory.path(), command));
    if (!keys(session) || !session.wait_exit(slow)) {
      std::cerr << "bench: the session under callgrind went wrong\n" << session.picture();
      return std::nullopt;
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    const std::string name = entry.path().string();
    if (name.ends_with("-01")) return read_callgrind(name, counted_calls);  // thread 1: the main thread
  }
  std::cerr << "bench: no callgrind output in " << out << "\n";
  return std::nullopt;
}

bool to_menu(e2e::Session& session) {
  return session.wait_for_text(11, 29, "P R E S S", slow) && (session.send(" "), session.wait_for_text(10, 28, "a) Generer", slow));
}

bool to_naming(e2e::Session& session) {
  return to_menu(session) && (session.send("a"), session.wait_for_text(1, 1, "Nom du fichier", slow));
}

// Break out of the line being edited, and the key that the report waits for.
bool break_out(e2e::Session& session) {
  session.send(e2e::Session::ctrl_c);
  if (!session.wait_for([](const e2e::Session& s) {
        for (int row = 1; row <= s.rows(); ++row)
          if (s.row_text(row).find("*Break*") != std::string::npos) return true;
        return false;
      }, slow))
    return false;
  session.settle(500ms);
  session.send("x");
  return true;
}

Keys wrong_keys(int n) {
  return [n](e2e::Session& session) {
    if (!to_menu(session)) return false;
    for (int i = 0; i < n; ++i) {
      session.send("z");
      session.settle(300ms);  // one key at a time, as typed
    }
    session.send("c");
    return true;
  };
}

Keys typed_characters(int n) {
  return [n](e2e::Session& session) {
    if (!to_naming(session)) return false;
    for (int i = 0; i < n; ++i) {
      session.send("k");
      if (!session.wait_for_text(1, 50 + i, "k", slow)) return false;
      session.settle(100ms);
    }
    return break_out(session);
  };
}

// A paste of 255 bytes, all arriving at once (n is 0 or 1).
Keys paste(int n) {
  return [n](e2e::Session& session) {
    if (!to_naming(session)) return false;
    if (n) {
      session.send(std::string(255, 'p'));
      if (!session.wait_for_text(4, 64, "p", slow)) return false;  // byte 255: 31 + 80 + 80 + 64
      session.settle(300ms);
    }
    return break_out(session);
  };
}

Keys no_keys() {
  return [](e2e::Session&) { return true; };
}

struct PerKey {
  double instructions = 0;
  double presents = 0;
  double groups = 0;
};

std::optional<PerKey> per_key(const WorkDirectory& directory, const std::vector<std::string>& program,
                              const std::function<Keys(int)>& script, int n, int base) {
  const auto a = count(directory, program, script(base));
  const auto b = count(directory, program, script(base + n));
  if (!a || !b) return std::nullopt;
  const auto diff = [n](std::uint64_t x, std::uint64_t y) { return (static_cast<double>(y) - static_cast<double>(x)) / n; };
  return PerKey{diff(a->instructions, b->instructions), diff(a->calls[0], b->calls[0]), diff(a->calls[1], b->calls[1])};
}

}  // namespace

bool key_cost_bench(bool quick) {
  const WorkDirectory directory;
  const std::string frame_path = directory.path() + "/title.frame";
  if (capture_title_frame(directory.path(), frame_path).empty()) return false;
  const std::vector<std::string> program{TROMBAL_BINARY};
  const int n = quick ? 2 : 10;

  struct Case {
    const char* name;
    std::function<Keys(int)> script;
    int n;
    int base;
    int cells;  // cells the key changes on the screen
  };
  const Case cases[] = {
      {"wrong menu key", wrong_keys, n, n, 0},
      {"typed character", typed_characters, n, n, 1},
      {"255-byte paste", paste, 1, 0, 255},
  };
  std::printf("Instructions per keystroke (callgrind, main thread; 2N keys minus N keys, over N)\n");
  std::printf("  %-18s %12s %12s %8s %9s %9s\n", "key", "per key", "floor", "ratio", "presents", "groups");
  for (const Case& c : cases) {
    const auto key = per_key(directory, program, c.script, c.n, c.base);
    if (!key) return false;
    // The floor: minimal_curses refreshing c.cells changed cells, per refresh.
    const int rounds = quick ? 4 : 40;
    const auto r1 = count(directory, {MINIMAL_CURSES, frame_path, "redraw", std::to_string(rounds), std::to_string(c.cells)}, no_keys());
    const auto r2 = count(directory, {MINIMAL_CURSES, frame_path, "redraw", std::to_string(2 * rounds), std::to_string(c.cells)}, no_keys());
    if (!r1 || !r2) return false;
    const double drawn = (static_cast<double>(r2->instructions) - static_cast<double>(r1->instructions)) / rounds;
    std::printf("  %-18s %12.0f %12.0f %8.2f %9.1f %9.1f\n", c.name, key->instructions, drawn, key->instructions / drawn,
                key->presents, key->groups);
  }
  std::printf("  (floor: minimal_curses drawing the key's changed cells with one refresh; goal: ratio under 2)\n");
  return true;
}

}  // namespace trombal::bench
