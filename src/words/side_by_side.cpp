#include "words/side_by_side.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "runtime/thread_without_signals.h"

namespace trombal::words {

namespace {

// The processors in the affinity mask, read into a set large enough for the
// machine: sched_getaffinity refuses a set smaller than the kernel's.
std::size_t processors_allowed() {
  for (int processors = CPU_SETSIZE; processors <= (1 << 20); processors *= 2) {
    const std::unique_ptr<cpu_set_t, void (*)(cpu_set_t*)> set(CPU_ALLOC(processors),
                                                               [](cpu_set_t* s) { CPU_FREE(s); });
    if (!set) return 0;
    const std::size_t size = CPU_ALLOC_SIZE(processors);
    CPU_ZERO_S(size, set.get());
    if (sched_getaffinity(0, size, set.get()) == 0) return static_cast<std::size_t>(CPU_COUNT_S(size, set.get()));
    if (errno != EINVAL) return 0;
  }
  return 0;
}

// The jobs of one run, as the threads share them out.
class Run {
 public:
  Run(std::size_t count, const std::function<void(std::size_t)>& job) : job_(job), count_(count), done_(count) {}

  // Takes jobs until none is left; what a helper thread does.
  void work() {
    for (std::unique_lock guard(lock_); next_ < count_;) run_next(guard);
  }

  // Hands each finished job to deliver in order, taking the next job itself
  // while the one awaited is still being worked out.
  void deliver_in_order(const std::function<void(std::size_t)>& deliver) {
    for (std::size_t k = 0; k < count_; ++k) {
      {
        std::unique_lock guard(lock_);
        while (!done_[k] && !failure_) {
          if (next_ < count_)
            run_next(guard);
          else
            finished_.wait(guard);
        }
        if (failure_) return;
      }
      try {
        deliver(k);
      } catch (...) {
        fail(std::current_exception());
        return;
      }
    }
  }

  // Lets no job start any more.
  void stop() {
    const std::lock_guard guard(lock_);
    next_ = count_;
  }

  void rethrow_failure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  // Runs the next job with the lock let go meanwhile.
  void run_next(std::unique_lock<std::mutex>& guard) {
    const std::size_t k = next_++;
    guard.unlock();
    try {
      job_(k);
    } catch (...) {
      fail(std::current_exception());
    }
    guard.lock();
    done_[k] = 1;
    finished_.notify_all();
  }

  void fail(std::exception_ptr failure) {
    const std::lock_guard guard(lock_);
    if (!failure_) failure_ = std::move(failure);
    next_ = count_;
    finished_.notify_all();
  }

  const std::function<void(std::size_t)>& job_;
  const std::size_t count_;
  std::mutex lock_;
  std::condition_variable finished_;
  std::vector<char> done_;  // by job
  std::size_t next_ = 0;    // the first job not taken
  std::exception_ptr failure_;
};

// The helper threads of a run, stopped and joined however the caller leaves.
class Helpers {
 public:
  Helpers(Run& run, std::size_t count) : run_(run) {
    try {
      for (std::size_t t = 0; t < count; ++t) threads_.push_back(start_thread_without_signals([&run] { run.work(); }));
    } catch (const std::system_error&) {
      // No more threads: those started and the caller do the rest.
    }
  }
  ~Helpers() {
    run_.stop();
    for (std::thread& thread : threads_) thread.join();
  }
  Helpers(const Helpers&) = delete;
  Helpers& operator=(const Helpers&) = delete;

 private:
  Run& run_;
  std::vector<std::thread> threads_;
};

}  // namespace

std::size_t worker_count() {
  const std::size_t allowed = processors_allowed();
  return allowed > 0 ? allowed : std::max(1u, std::thread::hardware_concurrency());
}

void run_side_by_side(std::size_t count, const std::function<void(std::size_t)>& job,
                      const std::function<void(std::size_t)>& deliver) {
  Run run(count, job);
  {
    const Helpers helpers(run, std::min(worker_count(), count) - (count > 0));
    if (deliver)
      run.deliver_in_order(deliver);
    else
      run.work();
  }
  run.rethrow_failure();
}

}  // namespace trombal::words
