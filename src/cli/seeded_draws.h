#pragma once
// The draws of batch mode: PCG32 (the reference implementation), seeded
// once, and the mapping of its 32-bit outputs to a number below a bound. Both
// are written out here, so a seed gives the same words with every compiler
// and standard library (std::uniform_int_distribution differs between them).

#include <cstdint>

#include <pcg_random.hpp>

namespace trombal::cli {

class SeededDraws {
 public:
  // pcg32 with `seed` as its initial state, on its default stream.
  explicit SeededDraws(std::uint64_t seed) : engine_(seed) {}

  // A number from 0 to bound - 1, each equally likely (bound >= 1), by
  // Lemire's multiply-and-reject: the high half of output * bound, drawing
  // again while the low half falls in the 2^32 mod bound values that would
  // favour some results.
  std::uint32_t below(std::uint32_t bound) {
    std::uint64_t product = std::uint64_t{engine_()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        product = std::uint64_t{engine_()} * bound;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::uint32_t>(product >> 32);
  }

 private:
  pcg32 engine_;
};

// A seed from the system's entropy, for a run without --seed.
std::uint64_t entropy_seed();

}  // namespace trombal::cli
