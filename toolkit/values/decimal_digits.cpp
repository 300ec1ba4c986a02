/*
 * Turns ints and floats into sign, digits and scale, and rounds in that decimal form, so that
 * writing a number needs no further floating-point arithmetic. Conversions and rounding finish
 * with DropTrailingZeros, which restores the form's rule; a float zero returns early because a
 * default Decimal already meets it.
 */
#include "toolkit/values/decimal_digits.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Velmor {

namespace {

constexpr int kFloatDigits = 7;

void DropTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.scale = 0;
}

}  // namespace

Decimal DecimalOf(int value) {
  // Widened first, because negating the smallest int would overflow.
  const long long wide = value;
  Decimal d{wide < 0, std::to_string(wide < 0 ? -wide : wide), 0};
  // Set before the zeros are dropped, since they count towards it: 1200 becomes digits "12", scale
  // 4.
  d.scale = static_cast<long long>(d.digits.size());
  DropTrailingZeros(d);
  return d;
}

Decimal DecimalOf(float value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0.0f) return d;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific,
                                     kFloatDigits - 1);
  *written.ptr = '\0';
  // "d.dddddde+XX"
  d.digits = std::string(1, buffer[0]) + std::string(buffer + 2, buffer + 1 + kFloatDigits);
  // The written exponent belongs to d.ddd and the scale to 0.ddd, hence the 1: 1.5 has exponent 0
  // and scale 1.
  d.scale = std::atoi(buffer + 2 + kFloatDigits) + 1;
  DropTrailingZeros(d);
  return d;
}

char DigitAt(const Decimal& d, long long i) {
  return i >= 0 && i < static_cast<long long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

void KeepDigits(Decimal& d, long long count) {
  if (count >= static_cast<long long>(d.digits.size())) return;
  // A count of 0 can still round up, as 0.7 does to 1; a negative count cannot, since the first
  // dropped digit is then a leading zero.
  const bool up = count >= 0 && d.digits[static_cast<std::size_t>(count)] >= '5';
  d.digits.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    // Every kept digit was a 9, so the carry opens a new place: 9.96 kept to 2 digits becomes "1"
    // with scale 2, which is 10.
    if (d.digits.empty()) {
      d.digits = "1";
      ++d.scale;
    } else {
      ++d.digits.back();
    }
  }
  DropTrailingZeros(d);
}

}  // namespace Velmor
