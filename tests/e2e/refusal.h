#pragma once
// A command line the program refuses, as a row of a test table: the whole
// of standard error it must write, its status, and nothing on standard
// output.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "piped_run.h"

namespace trombal::e2e {

struct Refusal {
  std::string name;
  std::vector<std::string> arguments;
  int status;
  std::string message;  // the whole of standard error
};

inline std::ostream& operator<<(std::ostream& out, const Refusal& r) { return out << r.name; }

// What a usage error's line ends with.
inline const std::string usage_hint = " (voir « trombal --help »)\n";

inline void expect_refused(const PipedResult& result, const Refusal& refusal) {
  EXPECT_EQ(result.err, refusal.message);
  EXPECT_EQ(result.status, refusal.status);
  EXPECT_EQ(result.out, "");
}

}  // namespace trombal::e2e
