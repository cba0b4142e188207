#include "words/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "runtime/thread_without_signals.h"

namespace trombal::words {

namespace {

// Fewer jobs than this for one thread are not worth starting it.
constexpr std::size_t jobs_per_thread = 4;

}  // namespace

void run_side_by_side(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::mutex failure_lock;
  std::exception_ptr failure;
  const auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) {
      try {
        job(i);
      } catch (...) {
        const std::lock_guard lock(failure_lock);
        if (!failure) failure = std::current_exception();
        next = count;  // no more jobs
      }
    }
  };

  const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t helpers = std::min(processors, (count + jobs_per_thread - 1) / jobs_per_thread) - (count > 0);
  std::vector<std::thread> threads;
  try {
    for (std::size_t t = 0; t < helpers; ++t) threads.push_back(start_thread_without_signals(work));
  } catch (const std::system_error&) {
    // No more threads: those started and the caller do the rest.
  }
  work();
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace trombal::words
