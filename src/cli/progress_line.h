#pragma once
// A line on standard error that says how far a long job has come, for a
// person who waits at a terminal: shown only when standard error is a
// terminal and the job has lasted a few seconds, written again each second
// over itself, and wiped at the end. Standard output is never touched; when
// it is a terminal too, the line is shown only if the job writes its output
// through aside(), so that the two never run together.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace trombal::cli {

class ProgressLine {
 public:
  // `describe` says how far the job has come ("12 mots de référence
  // servis"), from the counts it reads; it is called on the line's own
  // thread, so it must read only what may be read from there (atomics).
  ProgressLine(std::function<std::string()> describe, bool utf8, bool output_aside);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Runs `write` (a message of the job's own on standard error, or its
  // output) with the line wiped first, so that the two never run together.
  void aside(const std::function<void()>& write);

 private:
  void run();
  void show(const std::string& text);  // with lock_ held
  void wipe();                         // with lock_ held

  const std::function<std::string()> describe_;
  const bool utf8_;
  std::mutex lock_;
  std::condition_variable stop_asked_;
  bool stop_ = false;
  std::size_t shown_ = 0;  // characters of the line now on the terminal
  std::thread thread_;
};

}  // namespace trombal::cli
