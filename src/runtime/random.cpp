#include "runtime/random.h"

#include <bit>
#include <cmath>

#include "runtime/run_time_error.h"

namespace trombal {

namespace {

constexpr std::uint64_t kMultiplier = 0xFD43FD;  // 16598013
constexpr std::uint64_t kIncrement = 0xC39EC3;   // 12820163
constexpr double kModulus = 16777216.0;          // 2^24

}  // namespace

void RandomGenerator::reseed(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto a = static_cast<std::uint32_t>((bits >> 32) & 0xFFFF);
  const auto b = static_cast<std::uint32_t>(bits >> 48);
  const std::uint32_t v = a ^ b;
  state_ = (v << 8) | (state_ & 0xFF);
}

Single RandomGenerator::next_random() {
  state_ = static_cast<std::uint32_t>((state_ * kMultiplier + kIncrement) & kStateMask);
  // Every multiple of 2^-24 below 1 is exact in a Single.
  return static_cast<Single>(state_ / kModulus);
}

// The program never leaves the default rounding mode, to nearest with ties
// to even, which nearbyint follows.
double round_half_even(double x) { return std::nearbyint(x); }

double floor_value(double x) { return std::floor(x); }

int round_to_integer(double x, std::source_location caller) {
  // Written so that NaN fails the test too.
  if (!(x >= -32768.5 && x < 32767.5)) raise_error(error_number::overflow, caller);
  return static_cast<int>(round_half_even(x));
}

Comparison compare_values(double a, double b) {
  if (a < b) return Comparison::Less;
  if (a > b) return Comparison::Greater;
  return Comparison::Equal;
}

Single integer_to_single(std::int16_t n) { return static_cast<Single>(n); }

}  // namespace trombal
