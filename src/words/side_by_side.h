#pragma once
// The words library's one pool of threads. Its jobs only read what they
// share (the neighbour search once built, the letter model, the loaded
// patterns, the segment inventory) and each writes its own result, so a
// job's result never depends on which thread ran it nor on how many ran.

#include <cstddef>
#include <functional>

namespace trombal::words {

// How many threads the pool runs on: the processors this thread may run on
// (its affinity, as `taskset` sets it), at least 1.
std::size_t worker_count();

// Runs job(0) to job(count - 1), each once, on up to worker_count() threads,
// the caller's among them, and returns when all are done. With `deliver`,
// hands each number to it in increasing order on the caller's thread, as
// soon as that job and every one before it are done, so that results are
// written in their order while later ones are worked out.
//
// The first exception a job or `deliver` throws ends the run: no job starts
// after it, the running ones are waited for, and it is thrown again here.
// The helper threads take none of the process's asynchronous signals, so
// that a stop signal still lands on the caller.
void run_side_by_side(std::size_t count, const std::function<void(std::size_t)>& job,
                      const std::function<void(std::size_t)>& deliver = {});

}  // namespace trombal::words
