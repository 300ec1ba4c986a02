#include "toolkit/values/float_text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Velmor {

namespace {

constexpr int kDigits = 7;

void AppendAscii(eng::String& out, const std::string& ascii) { out.append(ascii.begin(), ascii.end()); }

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
  if (value == 0.0f) return u"0";

  // Correctly rounded to 7 significant digits: "-d.dddddde+XX".
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kDigits - 1, static_cast<double>(value));
  const std::string scientific(buffer);
  const bool negative = scientific[0] == '-';
  const std::size_t lead = negative ? 1 : 0;
  const std::size_t ePos = scientific.find('e');
  std::string digits = scientific.substr(lead, 1) + scientific.substr(lead + 2, ePos - lead - 2);
  const int exponent = std::atoi(scientific.c_str() + ePos + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  eng::String text = negative ? culture.negativeSign : eng::String();
  if (exponent > -5 && exponent < kDigits) {
    if (exponent >= 0) {
      const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        AppendAscii(text, digits + std::string(whole - digits.size(), '0'));
      } else {
        AppendAscii(text, digits.substr(0, whole));
        text += culture.decimalSeparator;
        AppendAscii(text, digits.substr(whole));
      }
    } else {
      text += u"0";
      text += culture.decimalSeparator;
      AppendAscii(text, std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits);
    }
  } else {
    AppendAscii(text, digits.substr(0, 1));
    if (digits.size() > 1) {
      text += culture.decimalSeparator;
      AppendAscii(text, digits.substr(1));
    }
    text += u"E";
    text += exponent < 0 ? culture.negativeSign : culture.positiveSign;
    const int magnitude = std::abs(exponent);
    AppendAscii(text, (magnitude < 10 ? "0" : "") + std::to_string(magnitude));
  }
  return text;
}

eng::String IntText(int value, const Culture& culture) {
  const long long wide = value;
  eng::String text = wide < 0 ? culture.negativeSign : eng::String();
  AppendAscii(text, std::to_string(wide < 0 ? -wide : wide));
  return text;
}

eng::String TupleText(std::initializer_list<float> parts, const Culture& culture) {
  return Tuple<float>(parts, culture, [](float part, const Culture& c) { return FloatText(part, c); });
}

eng::String TupleText(std::initializer_list<int> parts, const Culture& culture) {
  return Tuple<int>(parts, culture, [](int part, const Culture& c) { return IntText(part, c); });
}

}  // namespace Velmor
