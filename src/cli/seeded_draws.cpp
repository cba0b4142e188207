#include "cli/seeded_draws.h"

#include <random>

namespace trombal::cli {

std::uint64_t entropy_seed() {
  std::random_device entropy;  // getrandom() on Linux
  return std::uint64_t{entropy()} << 32 | entropy();
}

}  // namespace trombal::cli
