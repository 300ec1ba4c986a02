/*
 * Turns number text written in a culture's style into an int or a float and reports bad input
 * through a status. Both parsers trim blanks and take at most one sign before they look at digits.
 * Integers are summed by hand in 64 bits, while floats are first rewritten as a plain ASCII number
 * that std::from_chars converts. The out argument is written only when the status is Ok, so a
 * caller's earlier value survives a failure.
 */
#include "toolkit/data/number_parse.hpp"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace Velmor {

namespace {

bool IsBlank(char16_t c) noexcept { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

std::u16string_view Trim(std::u16string_view text) noexcept {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Shortens text only on a match. An empty prefix counts as no match; otherwise an empty group
// separator would match again and again in ParseFloatText without using up any text.
bool TakePrefix(std::u16string_view& text, std::u16string_view prefix) noexcept {
  if (prefix.empty() || !text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// A leading sign: true when negative.
bool TakeSign(std::u16string_view& text, const Culture& culture) noexcept {
  if (TakePrefix(text, culture.negativeSign)) return true;
  TakePrefix(text, culture.positiveSign);
  return false;
}

}  // namespace

eng::String GroupSeparator(const Culture& culture) {
  if (culture.name.empty()) return u",";
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(icu::Locale(culture.name.c_str()), status);
  if (U_FAILURE(status)) return u",";
  const icu::UnicodeString& text = symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
  // Copied by length, since getBuffer does not promise a terminator, and copied now, because the
  // symbol belongs to the local symbols object.
  return eng::String(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

ParseStatus ParseIntText(std::u16string_view text, int& out, const Culture& culture) {
  text = Trim(text);
  const bool negative = TakeSign(text, culture);
  if (text.empty()) return ParseStatus::Format;
  std::int64_t value = 0;
  bool overflow = false;
  for (char16_t c : text) {
    if (!IsDigit(c)) return ParseStatus::Format;
    // After an overflow the sum stands still, so the 64-bit value cannot wrap, but the scan goes
    // on: a stray letter behind too many digits still gives Format, not Overflow.
    if (!overflow) {
      value = value * 10 + (c - u'0');
      // One more than the int maximum passes here for the sake of the negative side: "-2147483648"
      // sums to 2147483648 and is negated to the int minimum, while the same digits unsigned fail
      // the check after the loop.
      if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) overflow = true;
    }
  }
  if (negative) value = -value;
  if (overflow || value > std::numeric_limits<int>::max()) return ParseStatus::Overflow;
  out = static_cast<int>(value);
  return ParseStatus::Ok;
}

ParseStatus ParseFloatText(std::u16string_view text, float& out, const Culture& culture) {
  text = Trim(text);
  // Compared before a sign is taken, so the NaN symbol matches only unsigned; infinity is compared
  // afterwards and keeps its sign.
  if (!culture.nanSymbol.empty() && text == culture.nanSymbol) {
    out = std::numeric_limits<float>::quiet_NaN();
    return ParseStatus::Ok;
  }
  const bool negative = TakeSign(text, culture);
  if (!culture.infinitySymbol.empty() && text == culture.infinitySymbol) {
    out = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return ParseStatus::Ok;
  }
  const eng::String group = GroupSeparator(culture);
  // A positive sign is dropped rather than copied, because std::from_chars accepts only a minus in
  // front.
  std::string ascii = negative ? "-" : "";
  bool anyDigit = false;
  bool point = false;
  // Decimal magnitude of the digits: integer digits after leading zeros, minus fraction zeros
  // before the first significant digit; decides overflow against underflow.
  long long magnitude = 0;
  bool significant = false;
  while (!text.empty()) {
    const char16_t c = text.front();
    if (IsDigit(c)) {
      anyDigit = true;
      ascii.push_back(static_cast<char>(c));
      if (c != u'0') significant = true;
      // For example "12.5" ends with magnitude 2 and "0.001" with -2.
      if (!point && significant) ++magnitude;
      if (point && !significant) --magnitude;
      text.remove_prefix(1);
    } else if (!point && TakePrefix(text, culture.decimalSeparator)) {
      point = true;
      ascii.push_back('.');
    } else if (!point && anyDigit && TakePrefix(text, group)) {
      // a group separator among the integer digits
    } else {
      break;
    }
  }
  if (!anyDigit) return ParseStatus::Format;
  long long exponent = 0;
  if (!text.empty() && (text.front() == u'e' || text.front() == u'E')) {
    text.remove_prefix(1);
    const bool expNegative = TakeSign(text, culture);
    if (text.empty()) return ParseStatus::Format;
    while (!text.empty() && IsDigit(text.front())) {
      // The guard keeps the exponent below 1000000000; further digits are consumed but ignored,
      // which changes nothing for a value so far out of range.
      if (exponent < 100000000) exponent = exponent * 10 + (text.front() - u'0');
      text.remove_prefix(1);
    }
    if (expNegative) exponent = -exponent;
    ascii += "e" + std::to_string(exponent);
  }
  if (!text.empty()) return ParseStatus::Format;

  float value = 0.0f;
  const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // std::from_chars leaves value untouched when out of range and does not tell which side was
    // missed. "1e50" gives 1 + 50 = 51, so infinity; "0.001e-50" gives -2 - 50 = -52, so zero.
    value = (significant && magnitude + exponent > 0) ? std::numeric_limits<float>::infinity() : 0.0f;
    if (negative) value = -value;
  } else if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) {
    return ParseStatus::Format;
  }
  out = value;
  return ParseStatus::Ok;
}

}  // namespace Velmor
