#include "callgrind_totals.h"

#include <fstream>
#include <map>

namespace trombal::bench {
namespace {

// A name line is "(id) name" the first time and "(id)" after that.
std::string resolve(const std::string& value, std::map<std::string, std::string>& names) {
  if (value.empty() || value[0] != '(') return value;
  const std::size_t close = value.find(')');
  const std::string id = value.substr(0, close + 1);
  if (close + 2 <= value.size()) names[id] = value.substr(close + 2);
  return names[id];
}

}  // namespace

std::optional<CallgrindTotals> read_callgrind(const std::string& path, const std::vector<std::string>& callees) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  CallgrindTotals totals;
  totals.calls.assign(callees.size(), 0);
  std::map<std::string, std::string> names;
  std::string line, callee;
  bool have_total = false;
  while (std::getline(in, line)) {
    if (line.starts_with("cfn=")) {
      callee = resolve(line.substr(4), names);
    } else if (line.starts_with("fn=")) {
      resolve(line.substr(3), names);
    } else if (line.starts_with("calls=")) {
      const std::uint64_t count = std::stoull(line.substr(6));
      for (std::size_t i = 0; i < callees.size(); ++i)
        if (callee.find(callees[i]) != std::string::npos) totals.calls[i] += count;
    } else if (line.starts_with("summary:") || line.starts_with("totals:")) {
      totals.instructions = std::stoull(line.substr(line.find(':') + 1));
      have_total = true;
    }
  }
  if (!have_total) return std::nullopt;
  return totals;
}

}  // namespace trombal::bench
