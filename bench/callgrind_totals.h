#pragma once
// What a callgrind output file says: the instructions counted in all, and how
// often functions whose name holds a given text were called.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trombal::bench {

struct CallgrindTotals {
  std::uint64_t instructions = 0;
  std::vector<std::uint64_t> calls;  // one count per name fragment asked for
};

std::optional<CallgrindTotals> read_callgrind(const std::string& path, const std::vector<std::string>& callees);

}  // namespace trombal::bench
