#pragma once
// Work shared out over the machine's processors: the neighbour search is
// read-only once built, so the words of a table are measured side by side.

#include <cstddef>
#include <functional>

namespace trombal::words {

// Runs job(0) to job(count - 1), each once, on up to as many threads as the
// machine has processors (the caller's among them), and returns when all
// are done; the first exception a job threw is thrown again here. The
// helper threads take none of the process's asynchronous signals, so that a
// stop signal still lands on the caller.
void run_side_by_side(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace trombal::words
