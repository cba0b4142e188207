#pragma once
// The pseudo-random generator that the word maker reseeds from the clock, and
// the numeric conversions that turn its values into indexes and columns.

#include <cstdint>
#include <source_location>

#include "runtime/single.h"

namespace trombal {

// A 24-bit linear congruential generator. Reseeding replaces bits 8-23 of the
// state only; the low byte runs its own 256-step cycle for the whole run, so
// picks within one clock step still differ.
class RandomGenerator {
 public:
  // Puts the XOR of the two highest 16-bit words of x's IEEE bits into bits
  // 8-23 of the state; bits 0-7 stay.
  void reseed(double x);

  // Advances the state and returns it as a fraction in [0, 1).
  Single next_random();

  std::uint32_t state() const { return state_; }
  void set_state(std::uint32_t s) { state_ = s & kStateMask; }

 private:
  static constexpr std::uint32_t kStateMask = 0xFFFFFF;
  std::uint32_t state_ = 327680;  // 0x050000
};

// Rounds x to the nearest whole number, a tie going to the even neighbour:
// the default floating-point rounding mode, which the program keeps.
double round_half_even(double x);

// The largest whole number not above x; no range limit.
double floor_value(double x);

// x rounded to the nearest 16-bit integer, ties to even. Raises error 6 for x
// outside [-32768.5, 32767.5) and for NaN.
int round_to_integer(double x, std::source_location caller = std::source_location::current());

enum class Comparison { Less, Equal, Greater };

// a against b; +0 and -0 are equal.
Comparison compare_values(double a, double b);

Single integer_to_single(std::int16_t n);

}  // namespace trombal
