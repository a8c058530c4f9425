#pragma once
// The number and text conversions of the forms runtime, and its integer
// division. Whole numbers only ever reach them in the quiz, but each is
// defined for every input.

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

// Decimal digits behind one blank for 0 and more ("  5" is " 5"), behind a
// hyphen-minus for negatives ("-1"); no group separators.
std::string DecimalTextWithSign(std::int32_t value);

// The number at the start of a text, after any leading blanks and tabs:
// an optional sign, digits with an optional fraction and exponent. A text
// that does not begin with a number reads as 0.
double NumberAtStart(std::string_view text);

// Rounds to the nearest whole number (halves to even) and raises the
// overflow error outside -32,768..32,767.
std::int16_t ToInt16OrOverflow(double value);

// Integer division: both operands rounded to whole 32-bit numbers (overflow
// error outside that range), the quotient truncated toward zero; a zero
// divisor raises the division-by-zero error.
std::int32_t QuotientTowardZero(double dividend, double divisor);

}  // namespace forms
