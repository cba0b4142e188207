// Start-up: from exec to the title frame complete on the terminal, against a
// minimal curses program drawing the same 16 rows, runs interleaved so that
// both see the same machine load.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <vector>

#include "benches.h"
#include "frame_file.h"
#include "screen_snapshot.h"
#include "stats.h"
#include "title_frame.h"
#include "work_directory.h"

namespace trombal::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool frame_shown(const e2e::Session& session, const Snapshot& frame) {
  for (int row = 1; row <= frame_rows; ++row)
    for (int column = 1; column <= frame_columns; ++column)
      if (session.cell(row, column) != frame[static_cast<std::size_t>((row - 1) * frame_columns + column - 1)])
        return false;
  return true;
}

// Milliseconds from the start of the session to the frame complete; < 0 when
// it never came.
double time_to_frame(const e2e::SessionOptions& options, const Snapshot& frame) {
  const auto start = Clock::now();
  e2e::Session session(options);
  if (!session.wait_for([&](const e2e::Session& s) { return frame_shown(s, frame); }, 20s)) {
    std::cerr << "bench: the frame never came complete\n" << session.picture();
    return -1;
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

bool startup_bench(int runs) {
  const WorkDirectory directory;
  const e2e::SessionOptions program = session_options(directory.path());
  const std::string frame_path = directory.path() + "/title.frame";
  const Snapshot frame = capture_title_frame(directory.path(), frame_path);
  if (frame.empty()) return false;
  const e2e::SessionOptions minimal = session_options(directory.path(), {MINIMAL_CURSES, frame_path});

  std::vector<double> program_ms, minimal_ms, ratios;
  for (int run = 0; run < runs; ++run) {
    const double p = time_to_frame(program, frame);
    const double m = time_to_frame(minimal, frame);
    if (p < 0 || m < 0) return false;
    program_ms.push_back(p);
    minimal_ms.push_back(m);
    ratios.push_back(p / m);
  }
  std::printf("Start-up to the title frame complete (median of %d interleaved runs)\n", runs);
  std::printf("  trombal          %8.2f ms\n", median(program_ms));
  std::printf("  minimal_curses   %8.2f ms\n", median(minimal_ms));
  std::printf("  ratio            %8.3f    (median of per-pair ratios; goal: at most 1.5)\n", median(ratios));
  return true;
}

}  // namespace trombal::bench
