#pragma once
// The benchmarks run by terminal_bench; each prints its figures and returns
// false when it could not measure.

namespace trombal::bench {

bool bytes_bench(int runs);
bool startup_bench(int runs);
bool key_cost_bench(bool quick);
bool memory_bench(int runs);
bool word_latency_bench(int words);

}  // namespace trombal::bench
