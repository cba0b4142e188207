#pragma once
// A temporary directory holding copies of the program's data files, made once
// so that copying them is never inside a measured span.

#include <string>
#include <vector>

#include "harness.h"

namespace trombal::bench {

class WorkDirectory {
 public:
  WorkDirectory();
  ~WorkDirectory();
  WorkDirectory(const WorkDirectory&) = delete;
  WorkDirectory& operator=(const WorkDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A session of `command` (empty: the program) run in `directory`.
e2e::SessionOptions session_options(const std::string& directory, std::vector<std::string> command = {});

}  // namespace trombal::bench
