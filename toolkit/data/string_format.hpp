#pragma once
// ExtStr: composite formatting ("{0}", "{0,-5}", "{0:F2}", "{0,8:N1}", "{0:#,##0.00}"; "{{" and "}}"
// for braces) and key/value filling.
#include <concepts>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/text.hpp"
#include "toolkit/data/value_texts.hpp"

namespace Velmor::ExtStr {

// A value to format, keeping its kind until its placeholder is read: an int or a float takes the
// standard numeric formats (FormatNumber) and the custom ones (CustomNumberText); any other value
// is its text (ExtTypeCast.tS), whatever the format.
class FormatArg {
 public:
  explicit FormatArg(int value) : value_(value) {}
  explicit FormatArg(float value) : value_(value) {}
  template <class T>
    requires(!std::same_as<T, int> && !std::same_as<T, float> && !std::same_as<T, FormatArg>)
  explicit FormatArg(const T& value) : value_(ExtTypeCast::tS(value)) {}

  // The text under format (the value's own text for "" and for a value that is no number);
  // eng::FormatError for a standard format the number's kind does not take.
  eng::String Text(std::u16string_view format) const;

 private:
  std::variant<int, float, eng::String> value_;
};

// eng::FormatError for a placeholder number past the arguments, an unbalanced brace or a format
// the number does not take.
eng::String FormatArgs(std::u16string_view a, std::span<const FormatArg> args);
template <class... T>
eng::String Format(std::u16string_view a, const T&... args) {
  const std::vector<FormatArg> values{FormatArg(args)...};
  return FormatArgs(a, values);
}

// keyDatas alternate keys and values. One pair: every key replaced, or the value appended when a
// lacks the key. More: each complete pair replaces the keys that a holds. An empty key raises
// eng::ArgumentError.
eng::String FmtTexts(std::u16string_view a, std::span<const eng::String> keyDatas);
template <class... T>
eng::String Fmt(std::u16string_view a, const T&... keyDatas) {
  const std::vector<eng::String> texts{ExtTypeCast::tS(keyDatas)...};
  return FmtTexts(a, texts);
}

}  // namespace Velmor::ExtStr
