#include "command_output.h"

#include <stdexcept>

#include "piped_run.h"

namespace bench {

std::vector<std::string> command_lines(const std::vector<std::string>& argv) {
  // env looks the program up in PATH; the end-to-end tests' runner execs a
  // path as it is.
  std::vector<std::string> command{"/usr/bin/env"};
  command.insert(command.end(), argv.begin(), argv.end());
  const trombal::e2e::PipedResult result = trombal::e2e::run_piped(command);
  if (result.status != 0)
    throw std::runtime_error(argv[0] + (result.status == 127 ? ": cannot be started" : " failed"));

  const std::string& output = result.out;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(output.substr(start, end - start));
  if (start < output.size()) lines.push_back(output.substr(start));
  return lines;
}

}  // namespace bench
