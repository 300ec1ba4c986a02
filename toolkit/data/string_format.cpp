/*
 * Expands numbered placeholders and fills key/value templates. FormatArgs scans the template once,
 * left to right; its index i is passed by reference to Number and SkipBlanks, which leave it on
 * the first unit they don't take. FormatArg::Text then turns the chosen argument into text, which
 * is padded and appended. FmtTexts doesn't read braces: it looks for the keys as plain text and
 * replaces them through Rpl.
 */
#include "toolkit/data/string_format.hpp"

#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/custom_number_format.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/values/float_text.hpp"

namespace Velmor::ExtStr {

namespace {

constexpr long long kLimit = 1000000;

[[noreturn]] void Bad(const char* why) { throw eng::FormatError(std::string("ExtStr.Format: ") + why); }

bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

void SkipBlanks(std::u16string_view a, std::size_t& i) {
  while (i < a.size() && a[i] == u' ') ++i;
}

// Reads a run of digits at i. The limit is tested after each digit, so value stays far below
// overflow, 999999 is the largest result, and padding is bounded too.
long long Number(std::u16string_view a, std::size_t& i) {
  if (i >= a.size() || !IsDigit(a[i])) Bad("a number is missing");
  long long value = 0;
  while (i < a.size() && IsDigit(a[i])) {
    value = value * 10 + (a[i++] - u'0');
    if (value >= kLimit) Bad("a number is too large");
  }
  return value;
}

}  // namespace

eng::String FormatArg::Text(std::u16string_view format) const {
  const bool custom = IsCustomNumberFormat(format);
  if (const int* i = std::get_if<int>(&value_)) return custom ? CustomNumberText(*i, format) : FormatNumber(*i, format);
  if (const float* f = std::get_if<float>(&value_)) return custom ? CustomNumberText(*f, format) : FormatNumber(*f, format);
  return std::get<eng::String>(value_);
}

eng::String FormatArgs(std::u16string_view a, std::span<const FormatArg> args) {
  eng::String out;
  std::size_t i = 0;
  while (i < a.size()) {
    const char16_t c = a[i++];
    if (c == u'}') {
      if (i < a.size() && a[i] == u'}') {
        out += u'}';
        ++i;
        continue;
      }
      Bad("unbalanced \"}\"");
    }
    if (c != u'{') {
      out += c;
      continue;
    }
    if (i < a.size() && a[i] == u'{') {
      out += u'{';
      ++i;
      continue;
    }
    // The number must follow the brace directly: "{ 0}" raises the error, while blanks after the
    // number, as in "{0 , 5}", are skipped.
    const long long index = Number(a, i);
    SkipBlanks(a, i);
    long long width = 0;
    bool leftAlign = false;
    if (i < a.size() && a[i] == u',') {
      ++i;
      SkipBlanks(a, i);
      if (i < a.size() && a[i] == u'-') {
        leftAlign = true;
        ++i;
      }
      width = Number(a, i);
      SkipBlanks(a, i);
    }
    std::u16string_view format;
    if (i < a.size() && a[i] == u':') {
      const std::size_t from = ++i;
      // The format ends at the first "}", so "{0:F2}}}" reads as format F2 followed by an escaped
      // brace.
      while (i < a.size() && a[i] != u'}') {
        if (a[i] == u'{') Bad("unbalanced \"{\"");
        ++i;
      }
      format = a.substr(from, i - from);
    }
    if (i >= a.size() || a[i] != u'}') Bad("unbalanced \"{\"");
    ++i;
    if (index >= static_cast<long long>(args.size())) Bad("placeholder number past the arguments");
    const eng::String text = args[static_cast<std::size_t>(index)].Text(format);
    // Width is a minimum and longer text is not cut: "ab" under "{0,-5}" gets 3 blanks after it,
    // and "abcdef" gets none.
    const std::size_t pad = width > static_cast<long long>(text.size()) ? static_cast<std::size_t>(width) - text.size() : 0;
    if (!leftAlign) out.append(pad, u' ');
    out += text;
    if (leftAlign) out.append(pad, u' ');
  }
  return out;
}

eng::String FmtTexts(std::u16string_view a, std::span<const eng::String> keyDatas) {
  auto checked = [](const eng::String& key) -> const eng::String& {
    if (key.empty()) throw eng::ArgumentError("ExtStr.Fmt: empty key");
    return key;
  };
  if (keyDatas.size() < 2) return eng::String(a);
  if (keyDatas.size() == 2) {
    const eng::String& key = checked(keyDatas[0]);
    if (a.find(key) != std::u16string_view::npos) return Rpl(a, key, keyDatas[1]);
    return eng::String(a) + keyDatas[1];
  }
  eng::String text(a);
  // Pairs apply in turn to the text so far, so a later key also matches inserted values: "a" with
  // a to b, then b to c, gives "c". A last key without a value is ignored.
  for (std::size_t k = 0; k + 1 < keyDatas.size(); k += 2) {
    const eng::String& key = checked(keyDatas[k]);
    if (text.find(key) != eng::String::npos) text = Rpl(text, key, keyDatas[k + 1]);
  }
  return text;
}

}  // namespace Velmor::ExtStr
