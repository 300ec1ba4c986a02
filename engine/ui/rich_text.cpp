/*
 * Turns marked-up text into code points that each carry a colour. ParseRichText scans from left to
 * right with a stack of colours: an opening tag pushes, a closing tag pops, and the top entry
 * colours the text in between. ParseTagColor resolves a tag's value, either through ParseHex or by
 * a search of the name table.
 */
#include "engine/ui/rich_text.hpp"

#include <array>
#include <utility>

#include "engine/core/text.hpp"

namespace eng {
namespace {

constexpr std::u16string_view kOpen = u"<color=";
constexpr std::u16string_view kClose = u"</color>";

struct NamedColor {
  std::u16string_view name;
  std::uint32_t rgba;
};

// Colours are packed as 0xRRGGBBAA; ParseTagColor shifts by 24, 16 and 8 to take them apart. Names
// must match exactly, so upper case is not found.
constexpr std::array<NamedColor, 22> kNames = {{
    {u"aqua", 0x00ffffff},    {u"black", 0x000000ff},   {u"blue", 0x0000ffff},   {u"brown", 0xa52a2aff},
    {u"cyan", 0x00ffffff},    {u"darkblue", 0x0000a0ff}, {u"fuchsia", 0xff00ffff}, {u"green", 0x008000ff},
    {u"grey", 0x808080ff},    {u"lightblue", 0xadd8e6ff}, {u"lime", 0x00ff00ff},   {u"magenta", 0xff00ffff},
    {u"maroon", 0x800000ff},  {u"navy", 0x000080ff},    {u"olive", 0x808000ff},  {u"orange", 0xffa500ff},
    {u"purple", 0x800080ff},  {u"red", 0xff0000ff},     {u"silver", 0xc0c0c0ff}, {u"teal", 0x008080ff},
    {u"white", 0xffffffff},   {u"yellow", 0xffff00ff},
}};

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::u16string_view digits) {
  const std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const bool shortForm = n <= 4;
  // Alpha starts at 1, so the three- and six-digit forms come out opaque.
  std::array<float, 4> channels = {0, 0, 0, 1};
  for (std::size_t c = 0; c < (shortForm ? n : n / 2); ++c) {
    int value = 0;
    if (shortForm) {
      const int d = HexDigit(digits[c]);
      if (d < 0) return std::nullopt;
      // Times 17 doubles the digit: 8 becomes 136, which is 0x88, and f becomes 255.
      value = d * 17;
    } else {
      const int hi = HexDigit(digits[2 * c]);
      const int lo = HexDigit(digits[2 * c + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      value = hi * 16 + lo;
    }
    channels[c] = static_cast<float>(value) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> ParseTagColor(std::u16string_view value) {
  // At least two characters are needed, or a lone quote would count as both the opening and the
  // closing one.
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value.front() == u'#') return ParseHex(value.substr(1));
  for (const NamedColor& named : kNames)
    if (named.name == value)
      return Color32(static_cast<std::uint8_t>(named.rgba >> 24), static_cast<std::uint8_t>(named.rgba >> 16),
                     static_cast<std::uint8_t>(named.rgba >> 8), static_cast<std::uint8_t>(named.rgba));
  return std::nullopt;
}

std::vector<RichChar> ParseRichText(std::u16string_view text, Color base, bool rich) {
  std::vector<RichChar> out;
  out.reserve(text.size());
  std::vector<Color> stack = {base};
  std::size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == u'<') {
      const std::u16string_view rest = text.substr(i);
      if (rest.starts_with(kClose)) {
        // The base colour stays at the bottom, so back() remains valid after a stray closing tag,
        // which is dropped from the text.
        if (stack.size() > 1) stack.pop_back();
        i += kClose.size();
        continue;
      }
      const std::size_t end = rest.find(u'>');
      if (rest.starts_with(kOpen) && end != std::u16string_view::npos) {
        const Color outer = stack.back();
        Color color = outer;
        if (auto parsed = ParseTagColor(rest.substr(kOpen.size(), end - kOpen.size())))
          color = Color(parsed->r, parsed->g, parsed->b, parsed->a * base.a);
        // Pushed even when the value did not parse, so that the matching closing tag pops this
        // entry and not the enclosing colour.
        stack.push_back(color);
        i += end + 1;
        continue;
      }
    }
    const char32_t cp = NextCodePoint(text, i);
    out.push_back({cp, stack.back()});
  }
  return out;
}

}  // namespace eng
