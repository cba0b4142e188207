// Bytes written to the terminal over the scripted run, against the bytes of
// the cells that changed between one wait for a key and the next.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "benches.h"
#include "scripted_run.h"
#include "screen_snapshot.h"
#include "stats.h"

namespace trombal::bench {
namespace {

struct Tally {
  std::size_t steps = 0;
  std::size_t sent = 0;
  std::size_t bound = 0;
  std::size_t cells = 0;
};

struct RunTally {
  std::vector<std::string> order;  // labels in the order first met
  std::map<std::string, Tally> by_label;
  Tally whole;
};

bool measure(RunTally& tally) {
  e2e::Session session;
  Snapshot before = blank_snapshot(session);
  std::size_t sent_before = 0;
  return run_script(session, [&](const std::string& label) {
    const Snapshot after = take_snapshot(session);
    Tally step{1, session.bytes_received() - sent_before, changed_cell_bytes(before, after),
               changed_cells(before, after)};
    if (!tally.by_label.contains(label)) tally.order.push_back(label);
    Tally& sum = tally.by_label[label];
    for (Tally* t : {&sum, &tally.whole}) {
      t->steps += 1;
      t->sent += step.sent;
      t->bound += step.bound;
      t->cells += step.cells;
    }
    before = after;
    sent_before = session.bytes_received();
  });
}

double ratio(const Tally& t) { return t.bound ? static_cast<double>(t.sent) / static_cast<double>(t.bound) : 0; }

void print_row(const char* label, const std::vector<Tally>& runs) {
  std::vector<double> sent, bound, ratios, cells;
  for (const Tally& t : runs) {
    sent.push_back(static_cast<double>(t.sent) / static_cast<double>(t.steps));
    bound.push_back(static_cast<double>(t.bound) / static_cast<double>(t.steps));
    cells.push_back(static_cast<double>(t.cells) / static_cast<double>(t.steps));
    ratios.push_back(ratio(t));
  }
  const double r = median(ratios);
  std::printf("  %-32s %5zu %10.1f %10.1f %8.1f %8s\n", label, runs.front().steps, median(sent), median(bound),
              median(cells), r > 0 ? std::to_string(r).substr(0, 5).c_str() : "-");
}

}  // namespace

bool bytes_bench(int runs) {
  std::vector<RunTally> tallies(static_cast<std::size_t>(runs));
  for (RunTally& tally : tallies)
    if (!measure(tally)) return false;
  std::printf("Bytes to the terminal (median of %d runs; bytes and cells per step)\n", runs);
  std::printf("  %-32s %5s %10s %10s %8s %8s\n", "step", "count", "sent", "bound", "cells", "ratio");
  for (const std::string& label : tallies.front().order) {
    std::vector<Tally> per_run;
    for (const RunTally& tally : tallies) per_run.push_back(tally.by_label.at(label));
    print_row(label.c_str(), per_run);
  }
  std::vector<Tally> whole;
  for (const RunTally& tally : tallies) whole.push_back(tally.whole);
  // The whole run as totals, not per step.
  std::vector<double> sent, bound, ratios;
  for (const Tally& t : whole) {
    sent.push_back(static_cast<double>(t.sent));
    bound.push_back(static_cast<double>(t.bound));
    ratios.push_back(ratio(t));
  }
  std::printf("  %-32s %5zu %10.0f %10.0f %8s %8.3f   (goal: at most 1.5)\n", "whole run (totals)", whole.front().steps,
              median(sent), median(bound), "", median(ratios));
  return true;
}

}  // namespace trombal::bench
