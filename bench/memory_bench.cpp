// Peak resident size over the whole scripted run, as /usr/bin/time -v sees it.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "benches.h"
#include "scripted_run.h"
#include "stats.h"
#include "work_directory.h"

namespace trombal::bench {
namespace {

// Kilobytes, or -1 when the report holds no figure.
double peak_kilobytes(const std::string& report_path) {
  std::ifstream in(report_path);
  std::string line;
  const std::string key = "Maximum resident set size (kbytes):";
  while (std::getline(in, line)) {
    const std::size_t at = line.find(key);
    if (at != std::string::npos) return std::stod(line.substr(at + key.size()));
  }
  return -1;
}

}  // namespace

bool memory_bench(int runs) {
  std::vector<double> peaks;
  for (int run = 0; run < runs; ++run) {
    const WorkDirectory directory;
    const std::string report = directory.path() + "/time.txt";
    {
      e2e::Session session(session_options(directory.path(), {"/usr/bin/time", "-v", "-o", report, TROMBAL_BINARY}));
      if (!run_script(session, [](const std::string&) {})) return false;
    }
    const double kilobytes = peak_kilobytes(report);
    if (kilobytes < 0) {
      std::cerr << "bench: no peak resident size in " << report << "\n";
      return false;
    }
    peaks.push_back(kilobytes);
  }
  std::printf("Peak resident size over the scripted run (median of %d runs)\n", runs);
  std::printf("  %.0f KiB = %.2f MiB    (goal: under 8 MiB)\n", median(peaks), median(peaks) / 1024);
  return true;
}

}  // namespace trombal::bench
