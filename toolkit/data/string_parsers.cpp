#include "toolkit/data/string_parsers.hpp"

#include "toolkit/data/regex.hpp"
#include "toolkit/data/string_ops.hpp"

namespace Velmor::ExtStr {

namespace {

std::vector<eng::String> SplitAt(std::u16string_view text, char16_t separator) {
  std::vector<eng::String> parts;
  std::size_t from = 0;
  // The index runs one past the last unit so that the final part is emitted too. Empty parts are
  // kept: "a,,b" gives three parts, and the empty text gives one empty part.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.emplace_back(text.substr(from, i - from));
      from = i + 1;
    }
  }
  return parts;
}

int HexDigit(char16_t c) noexcept {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Must run before the index is cast to std::size_t: a negative one would become huge and pass for
// a missing part, giving 0.
void CheckPart(int i) {
  if (i < 0) throw eng::ArgumentOutOfRange("ExtStr: negative part index");
}

}  // namespace

std::vector<eng::String> StrArr(std::u16string_view a, std::u16string_view sta) {
  const eng::String start = eng::String(sta) + u"(";
  // Both ends must match before anything is cut. "RGBA(1, 0)" with sta "RGBA" leaves "1, 0", whose
  // parts are "1" and " 0"; blanks stay in the parts.
  if (a.starts_with(start) && a.ends_with(u")")) a = a.substr(start.size(), a.size() - start.size() - 1);
  return SplitAt(a, u',');
}

float StrF(const std::vector<eng::String>& arr, int i, const Culture& culture) {
  CheckPart(i);
  if (static_cast<std::size_t>(i) >= arr.size()) return 0.0f;
  float value = 0.0f;
  if (ParseFloatText(arr[static_cast<std::size_t>(i)], value, culture) != ParseStatus::Ok) {
    throw eng::FormatError("ExtStr: \"" + eng::ToUtf8(arr[static_cast<std::size_t>(i)]) + "\" is not a number");
  }
  return value;
}

int StrI(const std::vector<eng::String>& arr, int i, const Culture& culture) {
  CheckPart(i);
  if (static_cast<std::size_t>(i) >= arr.size()) return 0;
  int value = 0;
  switch (ParseIntText(arr[static_cast<std::size_t>(i)], value, culture)) {
    case ParseStatus::Ok: return value;
    case ParseStatus::Overflow: throw eng::Overflow("ExtStr: integer beyond 32 bits");
    default:
      throw eng::FormatError("ExtStr: \"" + eng::ToUtf8(arr[static_cast<std::size_t>(i)]) + "\" is not an integer");
  }
}

// An exact, case-sensitive match: "true" and "1" give false.
bool B(std::u16string_view a) noexcept { return a == u"True"; }

int I(std::u16string_view a, const Culture& culture) noexcept {
  int value = 0;
  return ParseIntText(a, value, culture) == ParseStatus::Ok ? value : 0;
}

float F(std::u16string_view a, const Culture& culture) noexcept {
  float value = 0.0f;
  return ParseFloatText(a, value, culture) == ParseStatus::Ok ? value : 0.0f;
}

eng::Color C(std::u16string_view a, const Culture& culture) {
  const auto p = StrArr(a, u"RGBA");
  // A missing alpha reads as 0, not as opaque, unlike in Hex.
  const float r = StrF(p, 0, culture), g = StrF(p, 1, culture), b = StrF(p, 2, culture), al = StrF(p, 3, culture);
  return {r, g, b, al};
}

eng::Quaternion Q(std::u16string_view a, const Culture& culture) {
  const auto p = StrArr(a, u"");
  const float x = StrF(p, 0, culture), y = StrF(p, 1, culture), z = StrF(p, 2, culture), w = StrF(p, 3, culture);
  return {x, y, z, w};
}

eng::Vector2 V2(std::u16string_view a, const Culture& culture) {
  const auto p = StrArr(a, u"");
  const float x = StrF(p, 0, culture), y = StrF(p, 1, culture);
  return {x, y};
}

eng::Vector2Int V2I(std::u16string_view a, const Culture& culture) {
  const auto p = StrArr(a, u"");
  const int x = StrI(p, 0, culture), y = StrI(p, 1, culture);
  return {x, y};
}

eng::Vector3 V3(std::u16string_view a, const Culture& culture) {
  const auto p = StrArr(a, u"");
  const float x = StrF(p, 0, culture), y = StrF(p, 1, culture), z = StrF(p, 2, culture);
  return {x, y, z};
}

eng::Vector3Int V3I(std::u16string_view a, const Culture& culture) {
  const auto p = StrArr(a, u"");
  const int x = StrI(p, 0, culture), y = StrI(p, 1, culture), z = StrI(p, 2, culture);
  return {x, y, z};
}

eng::Vector4 V4(std::u16string_view a, const Culture& culture) {
  const auto p = StrArr(a, u"");
  const float x = StrF(p, 0, culture), y = StrF(p, 1, culture), z = StrF(p, 2, culture), w = StrF(p, 3, culture);
  return {x, y, z, w};
}

eng::Color Hex(std::u16string_view a) {
  // The upper-case copy serves only the pattern test; HexDigit below takes both cases from the
  // original text.
  if (!Rgx::IsMatch(U(a), Rgx::HexCol)) return eng::Color::clear;
  const eng::String text = a.front() == u'#' ? eng::String(a) : u"#" + eng::String(a);
  const std::size_t digits = text.size() - 1;
  if (digits != 6 && digits != 8) return eng::Color::clear;
  // Alpha starts at 1 and is overwritten only when there are 8 digits. In "#FF8000" the second
  // pair is "80", so 8 * 16 + 0 = 128 and 128 / 255 is about 0.502.
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  for (std::size_t k = 0; k < digits / 2; ++k) {
    const int high = HexDigit(text[1 + 2 * k]);
    const int low = HexDigit(text[2 + 2 * k]);
    if (high < 0 || low < 0) return eng::Color::clear;
    channels[k] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

std::vector<int> IntArr(std::u16string_view a) {
  std::vector<int> values;
  if (a.empty()) return values;
  std::vector<eng::String> pieces;
  for (eng::String& piece : Rgx::Split(a, u"\\D+")) {
    // Empty pieces are dropped so that StrI sees only digit runs: "a-12b7" gives 12 and 7. A run
    // beyond 32 bits raises StrI's overflow error.
    if (!piece.empty()) pieces.push_back(std::move(piece));
  }
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) values.push_back(StrI(pieces, i));
  return values;
}

std::vector<int> IntList(std::u16string_view a) { return IntArr(a); }

::Velmor::Tf Tf(std::u16string_view a, bool isName) {
  // The first "((" ends the name and is itself consumed, so the opening bracket of the first
  // vector has to be put back below.
  const auto [name, rest] = Split0(a, u"((");
  if (rest.empty()) throw eng::ArgumentOutOfRange("ExtStr.Tf: nothing after \"((\"");
  // From "n((1, 2, 3), (4, 5, 6), (7, 8, 9))" the rest loses its outer ")" and regains "(", and
  // the separators between vectors become ";", giving "(1, 2, 3);(4, 5, 6);(7, 8, 9)". The commas
  // inside the vectors stay for V3.
  const eng::String body = Rpl(u"(" + rest.substr(0, rest.size() - 1), u"), (", u");(");
  const std::vector<eng::String> pieces = SplitAt(body, u';');
  if (pieces.size() < 3) throw eng::IndexOutOfRange("ExtStr.Tf: fewer than three vectors");
  const eng::Vector3 p = V3(pieces[0]), r = V3(pieces[1]), s = V3(pieces[2]);
  return ::Velmor::Tf(isName ? name : eng::String(), p, r, s);
}

}  // namespace Velmor::ExtStr
