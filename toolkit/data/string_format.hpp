#pragma once
// ExtStr: composite formatting ("{0}", "{0,-5}", "{0:F2}"; "{{" and "}}" for braces) and key/value
// filling. Values are turned into texts with ExtTypeCast.tS; a placeholder's format part is
// accepted and not applied, since the values arrive as texts.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/text.hpp"
#include "toolkit/data/value_texts.hpp"

namespace Velmor::ExtStr {

// eng::FormatError for a placeholder number past the arguments or an unbalanced brace.
eng::String FormatTexts(std::u16string_view a, std::span<const eng::String> args);
template <class... T>
eng::String Format(std::u16string_view a, const T&... args) {
  const std::vector<eng::String> texts{ExtTypeCast::tS(args)...};
  return FormatTexts(a, texts);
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
