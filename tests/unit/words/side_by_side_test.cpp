// The pool: every job once, the deliveries in order on the caller, the first
// failure thrown again with nothing started after it, helpers that take no
// stop signal, and as many threads as the processors the affinity allows.

#include "words/side_by_side.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace trombal::words {
namespace {

using namespace std::chrono_literals;

TEST(SideBySide, RunsEachJobOnceAndDeliversThemInOrderOnTheCaller) {
  for (const std::size_t count : {0u, 1u, 2u, 7u, 300u}) {
    std::vector<std::atomic<int>> runs(count);
    std::vector<std::size_t> delivered;
    const std::thread::id caller = std::this_thread::get_id();
    bool delivered_elsewhere = false;
    run_side_by_side(
        count,
        [&](std::size_t k) {
          // Later jobs end first, so that the order is the pool's work.
          if (k % 3 == 0) std::this_thread::sleep_for(100us);
          ++runs[k];
        },
        [&](std::size_t k) {
          delivered_elsewhere = delivered_elsewhere || std::this_thread::get_id() != caller;
          EXPECT_EQ(runs[k].load(), 1) << "job " << k << " delivered before it ran";
          delivered.push_back(k);
        });
    for (std::size_t k = 0; k < count; ++k) EXPECT_EQ(runs[k].load(), 1) << k << " of " << count;
    std::vector<std::size_t> in_order(count);
    for (std::size_t k = 0; k < count; ++k) in_order[k] = k;
    EXPECT_EQ(delivered, in_order);
    EXPECT_FALSE(delivered_elsewhere);

    std::vector<std::atomic<int>> unordered(count);
    run_side_by_side(count, [&](std::size_t k) { ++unordered[k]; });
    for (std::size_t k = 0; k < count; ++k) EXPECT_EQ(unordered[k].load(), 1) << k << " of " << count;
  }
}

// A failing job or delivery ends the run: its exception comes back, and the
// jobs not yet started never start.
TEST(SideBySide, TheFirstFailureEndsTheRunAndIsThrownAgain) {
  constexpr std::size_t count = 10000;
  for (const bool in_delivery : {false, true}) {
    std::atomic<std::size_t> started{0};
    const auto job = [&](std::size_t k) {
      ++started;
      if (!in_delivery && k == 20) throw std::runtime_error("job 20");
      std::this_thread::sleep_for(50us);
    };
    const auto deliver = [&](std::size_t k) {
      if (in_delivery && k == 20) throw std::runtime_error("delivery 20");
    };
    try {
      run_side_by_side(count, job, deliver);
      ADD_FAILURE() << "no failure came back";
    } catch (const std::runtime_error& failure) {
      EXPECT_STREQ(failure.what(), in_delivery ? "delivery 20" : "job 20");
    }
    EXPECT_LT(started.load(), count / 2) << (in_delivery ? "delivery" : "job");
  }
  EXPECT_THROW(run_side_by_side(100, [](std::size_t k) { if (k == 99) throw std::logic_error("last"); }),
               std::logic_error);
}

// A stop signal must land on the caller: the helpers block every
// asynchronous signal, and leave open the faults a thread raises on itself.
TEST(SideBySide, HelpersTakeNoStopSignal) {
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex lock;
  std::set<std::thread::id> helpers;
  bool open_to_stops = false;
  bool faults_blocked = false;
  run_side_by_side(200, [&](std::size_t) {
    std::this_thread::sleep_for(100us);
    if (std::this_thread::get_id() == caller) return;
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    const std::lock_guard guard(lock);
    helpers.insert(std::this_thread::get_id());
    for (int stop : {SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGPIPE, SIGWINCH})
      open_to_stops = open_to_stops || !sigismember(&mask, stop);
    faults_blocked = faults_blocked || sigismember(&mask, SIGSEGV) || sigismember(&mask, SIGABRT);
  });
  if (worker_count() == 1) GTEST_SKIP() << "one processor: no helper thread to look at";
  EXPECT_FALSE(helpers.empty());
  EXPECT_FALSE(open_to_stops);
  EXPECT_FALSE(faults_blocked);
}

// The processors the caller may run on, as `taskset` sets them, and not
// the machine's: on one processor everything runs on the caller, on two
// at most two threads take jobs.
TEST(SideBySide, RunsOnTheProcessorsTheAffinityAllows) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  EXPECT_EQ(worker_count(), static_cast<std::size_t>(CPU_COUNT(&allowed)));
  std::vector<int> processors;
  for (int cpu = 0; cpu < CPU_SETSIZE && processors.size() < 2; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) processors.push_back(cpu);

  for (std::size_t wanted = 1; wanted <= processors.size(); ++wanted) {
    // On a thread of its own, so that the test's own affinity stays.
    std::thread([&] {
      cpu_set_t set;
      CPU_ZERO(&set);
      for (std::size_t k = 0; k < wanted; ++k) CPU_SET(processors[k], &set);
      ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
      EXPECT_EQ(worker_count(), wanted);
      std::mutex lock;
      std::set<std::thread::id> threads;
      run_side_by_side(64, [&](std::size_t) {
        std::this_thread::sleep_for(200us);
        const std::lock_guard guard(lock);
        threads.insert(std::this_thread::get_id());
      });
      EXPECT_LE(threads.size(), wanted);
      if (wanted == 1) {
        EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
      }
    }).join();
  }
}

}  // namespace
}  // namespace trombal::words
