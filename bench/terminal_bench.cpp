// The terminal benchmarks: bytes sent, start-up, instructions per key, peak
// memory, word screens with and without speech. "terminal_bench all" gives the figures of README.md; "smoke" runs
// each once with tiny counts, to show that they still work.

#include <cstdio>
#include <string>

#include "benches.h"

int main(int argc, char** argv) {
  using namespace trombal::bench;
  const std::string what = argc > 1 ? argv[1] : "all";
  const bool smoke = what == "smoke";
  const bool all = what == "all" || smoke;
  bool ok = true;
  if (ok && (all || what == "bytes")) ok = bytes_bench(smoke ? 1 : 5);
  if (ok && (all || what == "startup")) ok = startup_bench(smoke ? 2 : 20);
  if (ok && (all || what == "memory")) ok = memory_bench(smoke ? 1 : 3);
  if (ok && (all || what == "keys")) ok = key_cost_bench(smoke);
  if (ok && (all || what == "speech")) ok = word_latency_bench(smoke ? 2 : 30);
  if (!ok) std::fprintf(stderr, "terminal_bench: %s failed\n", what.c_str());
  return ok ? 0 : 1;
}
