#pragma once
// The standard output of another program, run without a shell.

#include <string>
#include <vector>

namespace bench {

// The lines that the program argv[0] (looked up in PATH) writes to its
// standard output; throws std::runtime_error when it cannot be started or
// ends with a status other than 0.
std::vector<std::string> command_lines(const std::vector<std::string>& argv);

}  // namespace bench
