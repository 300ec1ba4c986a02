#include "toolkit/data/custom_number_format.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "toolkit/values/decimal_digits.hpp"
#include "toolkit/values/float_text.hpp"

namespace Velmor {

namespace {

constexpr int kMaxExponentDigits = 10;

enum class Part { Zero, Digit, Point, Comma, Percent, PerMille, Exponent, Literal, SectionEnd };

struct Token {
  Part part = Part::Literal;
  std::u16string_view text;  // what the token writes as it stands (the exponent's own text "E+00" too)
  bool plusSign = false;     // exponent: "+" before a positive exponent
  int zeros = 0;             // exponent: its least digit count
};

bool IsAsciiDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// The token at format[i]; i moves past it. A quote without its closing quote runs to the end.
Token NextToken(std::u16string_view format, std::size_t& i) {
  const std::size_t from = i;
  const char16_t c = format[i++];
  switch (c) {
    case u'0':
      return {Part::Zero};
    case u'#':
      return {Part::Digit};
    case u'.':
      return {Part::Point};
    case u',':
      return {Part::Comma};
    case u';':
      return {Part::SectionEnd};
    case u'%':
      return {Part::Percent, format.substr(from, 1)};
    case u'\u2030':
      return {Part::PerMille, format.substr(from, 1)};
    case u'\'':
    case u'"': {
      const std::size_t close = std::min(format.find(c, i), format.size());
      const Token quoted{Part::Literal, format.substr(i, close - i)};
      i = std::min(close + 1, format.size());
      return quoted;
    }
    case u'\\': {
      const Token escaped{Part::Literal, format.substr(i, i < format.size() ? 1 : 0)};
      i = std::min(i + 1, format.size());
      return escaped;
    }
    case u'E':
    case u'e': {
      std::size_t j = i;
      const bool hasSign = j < format.size() && (format[j] == u'+' || format[j] == u'-');
      if (hasSign) ++j;
      if (j >= format.size() || format[j] != u'0') break;
      Token exponent{Part::Exponent};
      exponent.plusSign = hasSign && format[i] == u'+';
      for (; j < format.size() && format[j] == u'0'; ++j) ++exponent.zeros;
      exponent.text = format.substr(from, j - from);
      i = j;
      return exponent;
    }
    default:
      break;
  }
  return {Part::Literal, format.substr(from, 1)};
}

// Where section n (0 positive, 1 negative, 2 zero) starts; a missing or empty section gives the first.
std::size_t SectionStart(std::u16string_view format, int n) {
  if (n == 0) return 0;
  int ends = 0;
  for (std::size_t i = 0; i < format.size();) {
    if (NextToken(format, i).part != Part::SectionEnd || ++ends < n) continue;
    return i < format.size() && format[i] != u';' ? i : 0;
  }
  return 0;
}

std::vector<Token> SectionTokens(std::u16string_view format, std::size_t start) {
  std::vector<Token> tokens;
  for (std::size_t i = start; i < format.size();) {
    const Token token = NextToken(format, i);
    if (token.part == Part::SectionEnd) break;
    tokens.push_back(token);
  }
  return tokens;
}

// What a section asks of the number, counted in digit placeholders.
struct Layout {
  long long placeholders = 0;
  long long beforePoint = -1;         // placeholders before the decimal point
  long long firstZero = LLONG_MAX;    // placeholders before the first 0
  long long throughLastZero = 0;      // placeholders up to and including the last 0
  long long shift = 0;                // decimal places the value moves: % and ‰ up, scaling commas down
  bool grouped = false;
  bool scientific = false;
};

Layout LayoutOf(const std::vector<Token>& tokens) {
  Layout l;
  long long commaAt = -1;
  long long commas = 0;
  for (const Token& token : tokens) {
    switch (token.part) {
      case Part::Zero:
        if (l.firstZero == LLONG_MAX) l.firstZero = l.placeholders;
        l.throughLastZero = ++l.placeholders;
        break;
      case Part::Digit:
        ++l.placeholders;
        break;
      case Part::Point:
        if (l.beforePoint < 0) l.beforePoint = l.placeholders;
        break;
      case Part::Comma:
        if (l.placeholders == 0 || l.beforePoint >= 0) break;
        if (commaAt == l.placeholders) {
          ++commas;
          break;
        }
        if (commaAt >= 0) l.grouped = true;
        commaAt = l.placeholders;
        commas = 1;
        break;
      case Part::Percent:
        l.shift += 2;
        break;
      case Part::PerMille:
        l.shift += 3;
        break;
      case Part::Exponent:
        l.scientific = true;
        break;
      default:
        break;
    }
  }
  if (l.beforePoint < 0) l.beforePoint = l.placeholders;
  // Commas with no placeholder between them and the decimal point scale; any other groups.
  if (commaAt == l.beforePoint) {
    l.shift -= 3 * commas;
  } else if (commaAt >= 0) {
    l.grouped = true;
  }
  return l;
}

void AppendExponent(eng::String& text, const Token& token, long long exponent) {
  text += token.text.front();
  if (exponent < 0) {
    text += u'-';
  } else if (token.plusSign) {
    text += u'+';
  }
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  const std::size_t least = static_cast<std::size_t>(std::min(token.zeros, kMaxExponentDigits));
  if (digits.size() < least) digits.insert(0, least - digits.size(), '0');
  text.append(digits.begin(), digits.end());
}

// The section's text of d, already rounded to it.
eng::String Written(const Decimal& d, const std::vector<Token>& tokens, const Layout& l, bool firstSection) {
  // Integer places shown even without a digit, and decimal places shown even as zeros.
  const long long wholeZeros = l.firstZero < l.beforePoint ? l.beforePoint - l.firstZero : 0;
  const long long fractionZeros = l.throughLastZero > l.beforePoint ? l.throughLastZero - l.beforePoint : 0;
  // place: of the next digit, 1 the units, 0 the tenths, -1 the hundredths...
  long long place = l.scientific ? l.beforePoint : std::max(d.scale, l.beforePoint);
  // lead > 0: integer digits beyond the placeholders, written at the first; < 0: placeholders
  // before the first integer digit.
  long long lead = l.scientific ? 0 : d.scale - l.beforePoint;
  std::size_t next = 0;
  eng::String text;
  auto write = [&](char16_t digit) {
    text += digit;  // then "," when it ends a group of three integer digits
    if (l.grouped && place > 1 && (place - 1) % 3 == 0) text += u',';
  };
  bool pointWritten = false;
  bool exponentWritten = false;
  for (const Token& token : tokens) {
    const bool placeholder = token.part == Part::Zero || token.part == Part::Digit;
    if (lead > 0 && (placeholder || token.part == Part::Point)) {
      for (; lead > 0; --lead, --place) write(next < d.digits.size() ? static_cast<char16_t>(d.digits[next++]) : u'0');
    }
    switch (token.part) {
      case Part::Zero:
      case Part::Digit:
        if (lead < 0) {
          ++lead;
          if (place <= wholeZeros) write(u'0');
        } else if (next < d.digits.size()) {
          write(static_cast<char16_t>(d.digits[next++]));
        } else if (-place < fractionZeros) {
          write(u'0');
        }
        --place;
        break;
      case Part::Point:
        if (place == 0 && !pointWritten &&
            (fractionZeros > 0 || (l.beforePoint < l.placeholders && next < d.digits.size()))) {
          text += u'.';
          pointWritten = true;
        }
        break;
      case Part::Comma:
        break;
      case Part::Exponent:
        if (!exponentWritten) {
          AppendExponent(text, token, d.digits.empty() ? 0 : d.scale - l.beforePoint);
          exponentWritten = true;
        } else {
          text += token.text;
        }
        break;
      default:
        text += token.text;
        break;
    }
  }
  // A value that rounds to zero has no sign.
  if (d.negative && !d.digits.empty() && firstSection && !text.empty()) text.insert(0, 1, u'-');
  return text;
}

eng::String Formatted(Decimal d, std::u16string_view format) {
  std::size_t start = SectionStart(format, d.digits.empty() ? 2 : d.negative ? 1 : 0);
  std::vector<Token> tokens = SectionTokens(format, start);
  Layout layout = LayoutOf(tokens);
  if (!d.digits.empty()) {
    d.scale += layout.shift;
    KeepDigits(d, layout.scientific ? layout.placeholders : d.scale + layout.placeholders - layout.beforePoint);
    const std::size_t zeroStart = d.digits.empty() ? SectionStart(format, 2) : start;
    if (zeroStart != start) {
      start = zeroStart;
      tokens = SectionTokens(format, start);
      layout = LayoutOf(tokens);
    }
  }
  return Written(d, tokens, layout, start == 0);
}

}  // namespace

bool IsCustomNumberFormat(std::u16string_view format) noexcept {
  if (format.empty()) return false;
  const char16_t first = format.front();
  const bool letter = (first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z');
  return !letter || !std::all_of(format.begin() + 1, format.end(), IsAsciiDigit);
}

eng::String CustomNumberText(int value, std::u16string_view format) { return Formatted(DecimalOf(value), format); }

eng::String CustomNumberText(float value, std::u16string_view format) {
  if (!std::isfinite(value)) return FloatText(value);
  return Formatted(DecimalOf(value), format);
}

}  // namespace Velmor
