#pragma once
// ExtTypeCast: the text of a value (tS) and joined texts of sequences (S, S2).
#include <functional>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

#include "engine/core/enum_table.hpp"
#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/data/type_casts.hpp"

namespace Velmor::ExtTypeCast {

// The value's own text: names for enumerations, the number texts, "True"/"False", the one-unit text
// of a character, the vector and quaternion texts "(x, y, ...)" and the colour text "RGBA(r, g, b, a)".
inline eng::String tS(bool a) { return S(a); }
inline eng::String tS(int a) { return S(a); }
inline eng::String tS(float a) { return S(a); }
inline eng::String tS(char16_t a) { return eng::String(1, a); }
inline eng::String tS(std::u16string_view a) { return eng::String(a); }
inline eng::String tS(const char16_t* a) { return eng::String(a); }
inline eng::String tS(const eng::String& a) { return a; }
eng::String tS(eng::Vector2 a);
eng::String tS(eng::Vector3 a);
eng::String tS(eng::Vector4 a);
eng::String tS(eng::Vector2Int a);
eng::String tS(eng::Vector3Int a);
eng::String tS(eng::Quaternion a);
eng::String tS(eng::Color a);
template <eng::TabledEnum E>
eng::String tS(E a) {
  return eng::EnumName(a);
}
// An absent value gives the empty text.
template <class T>
eng::String tS(const std::optional<T>& a) {
  return a ? tS(*a) : eng::String();
}

// sta, the item texts joined by separator, end.
template <std::ranges::input_range R, class F>
  requires std::invocable<F&, const std::ranges::range_value_t<R>&>
eng::String S(const R& a, F f, std::u16string_view separator, std::u16string_view sta, std::u16string_view end) {
  eng::String text(sta);
  bool first = true;
  for (const auto& item : a) {
    if (!first) text += separator;
    text += std::invoke(f, item);
    first = false;
  }
  text += end;
  return text;
}

template <std::ranges::input_range R>
eng::String S(const R& a, std::u16string_view separator, std::u16string_view sta, std::u16string_view end) {
  return S(a, [](const auto& item) { return tS(item); }, separator, sta, end);
}

// Each inner list wrapped in sta and end and followed by sep2; the last sep2 is cut off again
// (eng::ArgumentOutOfRange when the text is shorter than sep2).
template <class T>
eng::String S2(const std::vector<std::vector<T>>& a, std::u16string_view sep1, std::u16string_view sep2,
               std::u16string_view sta, std::u16string_view end) {
  eng::String text;
  for (const auto& inner : a) {
    text += S(inner, sep1, sta, end);
    text += sep2;
  }
  if (text.size() < sep2.size()) throw eng::ArgumentOutOfRange("ExtTypeCast.S2: the cut is longer than the text");
  text.resize(text.size() - sep2.size());
  return text;
}

}  // namespace Velmor::ExtTypeCast
