#pragma once
// ExtStr parsers: read back the texts the toolkit writes. Scalar readers (I, F) give 0 on bad
// text; the part readers and everything built on them raise eng::FormatError for a malformed part
// and eng::Overflow for an integer beyond 32 bits, and give 0 for a missing part.
#include <string_view>
#include <vector>

#include "engine/core/enum_table.hpp"
#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector4.hpp"
#include "engine/math/vector_int.hpp"
#include "toolkit/data/number_parse.hpp"
#include "toolkit/data/transform_record.hpp"
#include "toolkit/values/culture.hpp"

namespace Velmor::ExtStr {

// The parts of a between sta + "(" and ")" (a whole when it lacks either), split at every ",".
std::vector<eng::String> StrArr(std::u16string_view a, std::u16string_view sta);
// Part i as float or integer text; 0 when i is at or past the end (a negative i raises
// eng::ArgumentOutOfRange).
float StrF(const std::vector<eng::String>& arr, int i, const Culture& culture = Culture::Invariant());
int StrI(const std::vector<eng::String>& arr, int i, const Culture& culture = Culture::Invariant());

bool B(std::u16string_view a) noexcept;
int I(std::u16string_view a, const Culture& culture = Culture::Invariant()) noexcept;
float F(std::u16string_view a, const Culture& culture = Culture::Invariant()) noexcept;

eng::Color C(std::u16string_view a, const Culture& culture = Culture::Invariant());
eng::Quaternion Q(std::u16string_view a, const Culture& culture = Culture::Invariant());
eng::Vector2 V2(std::u16string_view a, const Culture& culture = Culture::Invariant());
eng::Vector2Int V2I(std::u16string_view a, const Culture& culture = Culture::Invariant());
eng::Vector3 V3(std::u16string_view a, const Culture& culture = Culture::Invariant());
eng::Vector3Int V3I(std::u16string_view a, const Culture& culture = Culture::Invariant());
eng::Vector4 V4(std::u16string_view a, const Culture& culture = Culture::Invariant());

// "#" and 6 or 8 hexadecimal digits (the "#" may be left out); anything else gives the clear colour.
eng::Color Hex(std::u16string_view a);
// The digit runs of a as integers, in order (signs are lost).
std::vector<int> IntArr(std::u16string_view a);
std::vector<int> IntList(std::u16string_view a);
// A transform text; always read with a point as the decimal mark, as it is written. No "((" or
// nothing after it raises eng::ArgumentOutOfRange, fewer than three vectors eng::IndexOutOfRange.
::Velmor::Tf Tf(std::u16string_view a, bool isName);

// The value named a (blanks around it ignored), or the value of its decimal number;
// eng::ArgumentError when neither.
template <eng::TabledEnum T>
T Enum(std::u16string_view a) {
  std::u16string_view name = a;
  auto blank = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
  while (!name.empty() && blank(name.front())) name.remove_prefix(1);
  while (!name.empty() && blank(name.back())) name.remove_suffix(1);
  if (auto value = eng::EnumParse<T>(name)) return *value;
  int number = 0;
  switch (ParseIntText(name, number)) {
    case ParseStatus::Ok: return static_cast<T>(number);
    case ParseStatus::Overflow: throw eng::Overflow("ExtStr.Enum: number beyond 32 bits");
    default: throw eng::ArgumentError("ExtStr.Enum: no value named \"" + eng::ToUtf8(a) + "\"");
  }
}

}  // namespace Velmor::ExtStr
