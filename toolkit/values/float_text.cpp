/*
 * Writes ints and floats as UTF-16 text, in a default form or by a standard format string.
 * FloatText settles NaN, the infinities and whole values below 10^7 itself; other floats become a
 * Decimal, which General rounds and lays out. FormatNumber parses the format and lets Formatted
 * choose among Fixed, Scientific and General, but writes D and X straight from the integer. These
 * three layouts take the Decimal by value, because KeepDigits changes it.
 */
#include "toolkit/values/float_text.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/values/decimal_digits.hpp"

namespace Velmor {

namespace {

// As many digits as DecimalOf(float) produces, so General at this precision rounds nothing
// further.
constexpr int kFloatDigits = 7;
// The length of 2147483648, the largest magnitude of an int. As the default precision of G it
// leaves every int unrounded and in fixed-point.
constexpr int kIntDigits = 10;
constexpr float kWholeLimit = 1e7f;  // 10^kFloatDigits

void AppendAscii(eng::String& out, std::string_view ascii) { out.append(ascii.begin(), ascii.end()); }

// A result that rounds to zero has no sign.
eng::String SignOf(const Decimal& d, const Culture& culture) {
  return d.negative && !d.digits.empty() ? culture.negativeSign : eng::String();
}

// The digits before the decimal mark, at least "0"; "," between groups of three when grouped.
std::string WholeDigits(const Decimal& d, bool grouped) {
  std::string whole;
  // The scale is the number of whole digits: 1234 has scale 4 and gets its comma before index 1.
  // With a scale of 0 or less the loop does not run.
  for (long long i = 0; i < d.scale; ++i) {
    if (grouped && i > 0 && (d.scale - i) % 3 == 0) whole += ',';
    whole += DigitAt(d, i);
  }
  return whole.empty() ? "0" : whole;
}

void AppendExponent(eng::String& text, long long exponent, char16_t letter, std::size_t minDigits, const Culture& culture) {
  text += letter;
  text += exponent < 0 ? culture.negativeSign : culture.positiveSign;
  std::string digits = std::to_string(std::abs(exponent));
  // Pads but does not cut: an exponent of 7 becomes "07" for G and "007" for E.
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  AppendAscii(text, digits);
}

eng::String Fixed(Decimal d, int decimals, bool grouped) {
  // Rounding must come before the sign and the scale are read. A carry raises the scale, so 9.996
  // with 2 decimals becomes "10.00", and -0.001 loses its digits and with them its sign.
  KeepDigits(d, d.scale + decimals);
  eng::String text = SignOf(d, Culture::Invariant());
  AppendAscii(text, WholeDigits(d, grouped));
  if (decimals > 0) text += u'.';
  // Negative indexes stand for the zeros after the mark: 0.05 has digits "5" and scale -1, so i =
  // 0 reads '0' and i = 1 reads '5'.
  for (int i = 0; i < decimals; ++i) text += static_cast<char16_t>(DigitAt(d, d.scale + i));
  return text;
}

eng::String Scientific(Decimal d, int decimals, char16_t letter) {
  KeepDigits(d, decimals + 1);
  eng::String text = SignOf(d, Culture::Invariant());
  text += static_cast<char16_t>(DigitAt(d, 0));
  if (decimals > 0) text += u'.';
  for (int i = 1; i <= decimals; ++i) text += static_cast<char16_t>(DigitAt(d, i));
  // One digit stands before the mark, hence scale - 1. Zero has scale 0 and needs its own case, or
  // its exponent would be -1.
  AppendExponent(text, d.digits.empty() ? 0 : d.scale - 1, letter, 3, Culture::Invariant());
  return text;
}

eng::String General(Decimal d, int precision, char16_t letter, const Culture& culture) {
  KeepDigits(d, precision);
  const long long count = static_cast<long long>(d.digits.size());
  const long long exponent = count == 0 ? 0 : d.scale - 1;
  eng::String text = SignOf(d, culture);
  // At precision 7, 0.0001 has exponent -4 and stays fixed-point, 0.00001 has -5 and becomes
  // "1E-05", and 10^7 has 7 and becomes "1E+07".
  if (exponent > -5 && exponent < precision) {
    AppendAscii(text, WholeDigits(d, false));
    if (count > d.scale) text += culture.decimalSeparator;
    for (long long i = d.scale; i < count; ++i) text += static_cast<char16_t>(DigitAt(d, i));
    return text;
  }
  text += static_cast<char16_t>(DigitAt(d, 0));
  if (count > 1) {
    text += culture.decimalSeparator;
    AppendAscii(text, std::string_view(d.digits).substr(1));
  }
  AppendExponent(text, exponent, letter, 2, culture);
  return text;
}

struct NumericFormat {
  char letter = 0;  // upper case
  bool lowerCase = false;
  int precision = -1;  // -1 when absent
};

[[noreturn]] void BadFormat(std::u16string_view format, const char* why) {
  throw eng::FormatError("numeric format \"" + eng::ToUtf8(format) + "\": " + why);
}

// The format must not be empty, as front() is read at once; both callers handle the empty format
// first.
NumericFormat ParseFormat(std::u16string_view format) {
  const std::u16string_view letters = u"DEFGNPX";
  const char16_t first = format.front();
  NumericFormat f;
  f.lowerCase = first >= u'a' && first <= u'z';
  const char16_t upper = f.lowerCase ? static_cast<char16_t>(first - u'a' + u'A') : first;
  // The limit of three characters leaves at most two precision digits, so the precision cannot
  // exceed 99.
  if (letters.find(upper) == std::u16string_view::npos || format.size() > 3) BadFormat(format, "not a standard format");
  f.letter = static_cast<char>(upper);
  for (char16_t c : format.substr(1)) {
    if (c < u'0' || c > u'9') BadFormat(format, "not a standard format");
    // The first digit replaces the -1 that marks absence: "F12" takes the precision from -1 to 1
    // to 12.
    f.precision = (f.precision < 0 ? 0 : f.precision * 10) + (c - u'0');
  }
  return f;
}

eng::String Formatted(Decimal d, const NumericFormat& f, int generalDigits) {
  switch (f.letter) {
    case 'F':
      return Fixed(d, f.precision < 0 ? 2 : f.precision, false);
    case 'N':
      return Fixed(d, f.precision < 0 ? 2 : f.precision, true);
    case 'P':
      // Multiplies by 100 by moving the mark, which is exact: 0.125 gives "12.50 %". Zero is left
      // alone because its scale has to stay 0.
      if (!d.digits.empty()) d.scale += 2;
      return Fixed(d, f.precision < 0 ? 2 : f.precision, true) + u" %";
    case 'E':
      return Scientific(d, f.precision < 0 ? 6 : f.precision, f.lowerCase ? u'e' : u'E');
    default:
      // Only G gets here, since the callers deal with D and X. "G0" counts as having no precision.
      return General(d, f.precision > 0 ? f.precision : generalDigits, f.lowerCase ? u'e' : u'E', Culture::Invariant());
  }
}

// The ", " between parts does not depend on the culture: with ',' as the decimal mark, 1.5 and 2
// read "(1,5, 2)".
template <class T>
eng::String Tuple(std::initializer_list<T> parts, const Culture& culture, eng::String (*write)(T, const Culture&)) {
  eng::String text = u"(";
  bool first = true;
  for (T part : parts) {
    if (!first) text += u", ";
    text += write(part, culture);
    first = false;
  }
  text += u")";
  return text;
}

}  // namespace

eng::String FloatText(float value, const Culture& culture) {
  if (std::isnan(value)) return culture.nanSymbol;
  if (std::isinf(value)) return value < 0.0f ? culture.negativeSign + culture.infinitySymbol : culture.infinitySymbol;
  // Zero and whole numbers below 10^7 are exact and keep all their digits in fixed-point: their
  // integer text, with no rounding to do (negative zero is 0, which has no sign).
  if (std::fabs(value) < kWholeLimit) {
    // The range test above keeps this conversion defined; a float outside the range of int would
    // be undefined behaviour.
    const int whole = static_cast<int>(value);
    if (static_cast<float>(whole) == value) return IntText(whole, culture);
  }
  return General(DecimalOf(value), kFloatDigits, u'E', culture);
}

eng::String IntText(int value, const Culture& culture) {
  char16_t digits[kIntDigits];
  std::size_t first = kIntDigits;
  // Negated as unsigned, so the smallest int gives 2147483648 without overflow.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  // Fills the buffer from its end, lowest digit first; testing after the body lets 0 produce a
  // digit.
  do {
    digits[--first] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  eng::String text = value < 0 ? culture.negativeSign : eng::String();
  text.append(digits + first, digits + kIntDigits);
  return text;
}

eng::String TupleText(std::initializer_list<float> parts, const Culture& culture) {
  // T is spelled out because it cannot be deduced from a lambda passed for a function pointer.
  return Tuple<float>(parts, culture, [](float part, const Culture& c) { return FloatText(part, c); });
}

eng::String TupleText(std::initializer_list<int> parts, const Culture& culture) {
  return Tuple<int>(parts, culture, [](int part, const Culture& c) { return IntText(part, c); });
}

eng::String FormatNumber(int value, std::u16string_view format) {
  if (format.empty()) return IntText(value);
  const NumericFormat f = ParseFormat(format);
  if (f.letter != 'D' && f.letter != 'X') return Formatted(DecimalOf(value), f, kIntDigits);
  const long long wide = value;
  std::string digits;
  if (f.letter == 'D') {
    digits = std::to_string(wide < 0 ? -wide : wide);
  } else {
    char buffer[16];
    // Shows the two's complement bits, so -1 is "FFFFFFFF" and no sign is added.
    std::snprintf(buffer, sizeof buffer, f.lowerCase ? "%x" : "%X", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    digits = buffer;
  }
  // The size is compared as an int because an absent precision is -1, which would turn huge as
  // unsigned. The sign comes after the padding and is not counted: -5 with "D3" is "-005".
  if (static_cast<int>(digits.size()) < f.precision) digits.insert(0, static_cast<std::size_t>(f.precision) - digits.size(), '0');
  eng::String text = f.letter == 'D' && wide < 0 ? u"-" : u"";
  AppendAscii(text, digits);
  return text;
}

eng::String FormatNumber(float value, std::u16string_view format) {
  if (format.empty()) return FloatText(value);
  const NumericFormat f = ParseFormat(format);
  // Tested before the value is looked at, so even NaN with "D" raises.
  if (f.letter == 'D' || f.letter == 'X') BadFormat(format, "a float takes no integer format");
  // A Decimal has no form for NaN or the infinities, so they leave here whatever the format.
  if (!std::isfinite(value)) return FloatText(value);
  return Formatted(DecimalOf(value), f, kFloatDigits);
}

}  // namespace Velmor
