#include "console/line/answer_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace trombal {
namespace {

struct TextCase {
  std::string line;
  bool accepted;
  std::string value;
};

TEST(ConvertTextAnswer, TakesOneValueAndRefusesTheRest) {
  const TextCase cases[] = {
      {"  Dupont  ", true, "Dupont"},
      {"", true, ""},
      {"     ", true, ""},
      {"MOTS.TXT", true, "MOTS.TXT"},
      {"a b  c ", true, "a b  c"},
      {"\"  mes mots  \"", true, "  mes mots  "},
      {"   \"x,y\"   ", true, "x,y"},
      {"\"sans fin  ", true, "sans fin  "},
      {"\"\"", true, ""},
      {"mot\"s", true, "mot\"s"},  // a quote inside is just a byte
      {"\x01\xff\x82", true, "\x01\xff\x82"},
      {"Paul,Marie", false, ""},
      {"Paul,", false, ""},
      {",", false, ""},
      {"\"Paul\" x", false, ""},
      {"\"Paul\",Marie", false, ""},
  };
  for (const TextCase& c : cases) {
    const TextAnswer answer = convert_text_answer(c.line);
    EXPECT_EQ(answer.accepted, c.accepted) << '[' << c.line << ']';
    if (c.accepted) {
      EXPECT_EQ(answer.value, c.value) << '[' << c.line << ']';
    }
  }
}

struct NumberCase {
  std::string line;
  bool accepted;
  double value;      // compared after rounding to Single
  int error_number;  // for refusals
};

TEST(ConvertNumberAnswer, AcceptedForms) {
  const NumberCase cases[] = {
      {"7", true, 7, 0},
      {"  -2.5E1  ", true, -25, 0},
      {"1 2", true, 12, 0},
      {" - 1 . 5 e + 1 ", true, -15, 0},
      {"&HFFFF", true, -1, 0},
      {"&hffff", true, -1, 0},
      {"&H7FFF", true, 32767, 0},
      {"&H8000", true, -32768, 0},
      {"&H0000FFFF", true, -1, 0},
      {"&O777", true, 511, 0},
      {"&o17", true, 15, 0},
      {"&17", true, 15, 0},
      {"&177777", true, -1, 0},
      {"", true, 0, 0},
      {"    ", true, 0, 0},
      {"-", true, 0, 0},
      {"+", true, 0, 0},
      {".", true, 0, 0},
      {" - . ", true, 0, 0},
      {".5", true, 0.5, 0},
      {"5.", true, 5, 0},
      {"+3", true, 3, 0},
      {"1D2", true, 100, 0},
      {"1d-2", true, 0.01, 0},
      {"1e", true, 1, 0},
      {"2E+", true, 2, 0},
      {"0E999999", true, 0, 0},
      {"1E-400", true, 0, 0},
      {"0.0000000000000000000000000000000000000000000000001E-400", true, 0, 0},
      {"3!", true, 3, 0},
      {"2.5#", true, 2.5, 0},
      {"12 %", true, 12, 0},
      {"-32768%", true, -32768, 0},
      {"100000&", true, 100000, 0},
      {"&HFFFF%", true, -1, 0},
      {"&H10&", true, 16, 0},
      {"1E38", true, 1e38, 0},
      {"-3.4E38", true, -3.4e38, 0},
  };
  for (const NumberCase& c : cases) {
    const NumberAnswer answer = convert_number_answer(c.line);
    EXPECT_TRUE(answer.accepted) << '[' << c.line << ']';
    EXPECT_EQ(answer.value, static_cast<Single>(c.value)) << '[' << c.line << ']';
    EXPECT_EQ(answer.error_number, 0) << '[' << c.line << ']';
  }
}

TEST(ConvertNumberAnswer, RefusedForms) {
  const NumberCase cases[] = {
      {"abc", false, 0, 0},
      {"1,2", false, 0, 0},
      {"1.2.3", false, 0, 0},
      {"12a", false, 0, 0},
      {"3\"", false, 0, 0},
      {"E5", false, 0, 0},
      {"-%", false, 0, 0},
      {"&", false, 0, 0},
      {"&H", false, 0, 0},
      {"&HG", false, 0, 0},
      {"&H 10", false, 0, 0},
      {"&H10 %", false, 0, 0},
      {"&8", false, 0, 0},
      {"&O78", false, 0, 0},
      {"-&H10", false, 0, 0},
      {"1%%", false, 0, 0},
      {"1E400", false, 0, 6},
      {"-1E400", false, 0, 6},
      {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
       false, 0, 6},
      {"1E39", false, 0, 6},
      {"-3.5E38", false, 0, 6},
      {"&H10000", false, 0, 6},
      {"&200000", false, 0, 6},
      {"2.5%", false, 0, 13},
      {"32768%", false, 0, 13},
      {"1.5&", false, 0, 13},
      {"3000000000&", false, 0, 13},
  };
  for (const NumberCase& c : cases) {
    const NumberAnswer answer = convert_number_answer(c.line);
    EXPECT_FALSE(answer.accepted) << '[' << c.line << ']';
    EXPECT_EQ(answer.error_number, c.error_number) << '[' << c.line << ']';
  }
}

TEST(ConvertNumberAnswer, ComputesInDoubleThenRoundsToSingle) {
  // 0.1 rounds to the Single nearest to the double 0.1.
  EXPECT_EQ(convert_number_answer("0.1").value, static_cast<Single>(0.1));
  // Eighteen significant digits are read, the 19th and later are dropped:
  // these sit next to a tie between two Singles, where a digit more or less
  // moves the result to the other one.
  EXPECT_EQ(convert_number_answer("100000002725642249").value, 1.0000000702060954e17f);
  EXPECT_EQ(convert_number_answer("1000000087385964609").value, 1.0000000530262262e18f);
  EXPECT_EQ(convert_number_answer(".1000000087385964609E19").value, 1.0000000530262262e18f);
  EXPECT_EQ(convert_number_answer("1000 0000 8738 5964 609").value, 1.0000000530262262e18f);
  // Leading zeros are not significant digits.
  EXPECT_EQ(convert_number_answer("0.000000000000000000000123456789").value, static_cast<Single>(1.23456789e-22));
  // The largest Single still fits; half a unit above it overflows.
  EXPECT_EQ(convert_number_answer("3.4028235E38").value, std::numeric_limits<Single>::max());
  EXPECT_EQ(convert_number_answer("3.40282357E38").error_number, 6);
  // A negative zero reads as a plain 0.
  EXPECT_FALSE(std::signbit(convert_number_answer("-0").value));
}

}  // namespace
}  // namespace trombal
