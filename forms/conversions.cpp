#include "forms/conversions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "forms/runtime_error.h"

namespace forms {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Rounds halves to even, as the runtime does for every conversion to a whole
// number, and raises overflow when the result does not fit in [low, high].
double WholeInRange(double value, double low, double high) {
  const double whole = std::nearbyint(value);             // default mode: halves to even
  if (!(whole >= low && whole <= high)) RaiseOverflow();  // also catches NaN
  return whole;
}

}  // namespace

std::string DecimalTextWithSign(std::int32_t value) {
  const std::string digits = std::to_string(value);
  return value < 0 ? digits : " " + digits;
}

double NumberAtStart(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  const std::size_t start = pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const std::size_t mantissaStart = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
  }
  const std::string_view mantissa = text.substr(mantissaStart, pos - mantissaStart);
  if (mantissa.find_first_of("0123456789") == std::string_view::npos) return 0;
  // An exponent counts only when digits follow it: "2e" reads as 2.
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t exponent = pos + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) {
      pos = exponent;
      while (pos < text.size() && IsDigit(text[pos])) ++pos;
    }
  }
  // from_chars takes no leading '+'.
  std::size_t first = start;
  if (text[first] == '+') ++first;
  double value = 0;
  const auto result = std::from_chars(text.data() + first, text.data() + pos, value);
  if (result.ec == std::errc::result_out_of_range) RaiseOverflow();
  return value;
}

std::int16_t ToInt16OrOverflow(double value) {
  return static_cast<std::int16_t>(WholeInRange(value, std::numeric_limits<std::int16_t>::min(),
                                                std::numeric_limits<std::int16_t>::max()));
}

std::int32_t QuotientTowardZero(double dividend, double divisor) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  const auto a = static_cast<std::int64_t>(WholeInRange(dividend, kLow, kHigh));
  const auto b = static_cast<std::int64_t>(WholeInRange(divisor, kLow, kHigh));
  if (b == 0) RaiseDivisionByZero();
  const std::int64_t quotient = a / b;  // C++ division truncates toward zero
  if (quotient > std::numeric_limits<std::int32_t>::max()) RaiseOverflow();  // min / -1
  return static_cast<std::int32_t>(quotient);
}

}  // namespace forms
