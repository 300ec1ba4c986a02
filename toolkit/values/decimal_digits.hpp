#pragma once
// A number as its decimal digits, for the number texts: 0.digits x 10^scale.
#include <string>

namespace Velmor {

// digits has no trailing zeros; zero has no digits and scale 0, and keeps the sign it came with
// (a float's negative zero, a negative value rounded to nothing).
struct Decimal {
  bool negative = false;
  std::string digits;
  long long scale = 0;
};

Decimal DecimalOf(int value);
// A finite float correctly rounded to 7 significant digits.
Decimal DecimalOf(float value);

// The digit at i, "0" outside the digits.
char DigitAt(const Decimal& d, long long i);

// Keeps the first count digits; a dropped part of a half or more rounds away from zero.
void KeepDigits(Decimal& d, long long count);

}  // namespace Velmor
