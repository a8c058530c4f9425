// The runtime's conversions and integer division.
#include "forms/conversions.h"

#include <gtest/gtest.h>

#include <limits>

#include "forms/runtime_error.h"

namespace {

// Zero and positive values get a leading blank where negative values get the minus sign. The int32
// minimum checks that the most negative value prints in full.
TEST(DecimalTextWithSign, BlankForZeroAndMoreMinusBelow) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, " 0"},  {5, " 5"},          {32767, " 32767"},
      {-1, "-1"}, {-81912, "-81912"}, {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(forms::DecimalTextWithSign(value), text);
}

TEST(NumberAtStart, ReadsTheLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {" 3", 3},     {"12", 12},  {"   32767", 32767},
      {"\t7", 7},    {"-1", -1},  {"+4", 4},
      {" 2.5", 2.5}, {".5", 0.5}, {"1e3", 1000},
      {"2e", 2},     {"5?", 5},   {"3 4", 3},
      {"", 0},       {"   ", 0},  {"?", 0},
      {"???", 0},    {"-", 0},    {".", 0},
      {"x1", 0},     {"-.", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(forms::NumberAtStart(text), value) << '"' << text << '"';
}

TEST(ToInt16OrOverflow, ConvertsInRangeAndRaisesOverflowOutside) {
  EXPECT_EQ(forms::ToInt16OrOverflow(0), 0);
  EXPECT_EQ(forms::ToInt16OrOverflow(32767), 32767);
  EXPECT_EQ(forms::ToInt16OrOverflow(-32768), -32768);
  EXPECT_EQ(forms::ToInt16OrOverflow(2.5), 2);  // halves to even
  EXPECT_EQ(forms::ToInt16OrOverflow(3.5), 4);
  // NaN counts as outside the range too; each of these values must raise error 6.
  for (double outside : {32768.0, -32769.0, 1e9, std::numeric_limits<double>::quiet_NaN()}) {
    try {
      forms::ToInt16OrOverflow(outside);
      ADD_FAILURE() << outside << " converted";
    } catch (const forms::RuntimeError& error) {
      EXPECT_EQ(error.number(), 6);
    }
  }
}

TEST(QuotientTowardZero, TruncatesTowardZero) {
  // Each case is dividend, divisor and expected quotient. In the last one, 20 - 327670 = -327650,
  // and -327650 / 4 = -81912.5, which truncates to -81912, the value the sign test above prints.
  const std::tuple<double, double, std::int32_t> cases[] = {
      {20, 4, 5},  {19, 4, 4},  {-1, 4, 0},  {-3, 4, 0},
      {-4, 4, -1}, {-7, 4, -1}, {-8, 4, -2}, {20 - 327670.0, 4, -81912},
  };
  for (const auto& [dividend, divisor, quotient] : cases)
    EXPECT_EQ(forms::QuotientTowardZero(dividend, divisor), quotient) << dividend << " \\ " << divisor;
}

TEST(QuotientTowardZero, RaisesOnZeroDivisorAndOverflow) {
  EXPECT_THROW(forms::QuotientTowardZero(1, 0), forms::RuntimeError);
  // -2147483648 / -1 would be 2147483648, one past the int32 maximum; 1e12 / 4 is far beyond it.
  EXPECT_THROW(forms::QuotientTowardZero(-2147483648.0, -1), forms::RuntimeError);
  EXPECT_THROW(forms::QuotientTowardZero(1e12, 4), forms::RuntimeError);
}

}  // namespace
