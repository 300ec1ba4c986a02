/*
 * Implements the text helpers on views, returning new strings. Cuts go through Cut, which holds
 * the one range check, and searches go through Position, which turns "not found" into -1.
 * Culture-aware case changes share Mapped and ICU, while single first units go through ExtChar
 * without a culture. Pattern work is handed to Rgx, and Pc and Cc are built from the smaller
 * helpers here.
 */
#include "toolkit/data/string_ops.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/char_ops.hpp"
#include "toolkit/data/regex.hpp"

namespace Velmor::ExtStr {

namespace {

int Position(std::size_t at) noexcept {
  return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

// Units [idx, idx + n) of a, checked.
eng::String Cut(std::u16string_view a, std::int64_t idx, std::int64_t n, const char* what) {
  // The sum is taken in 64 bits so that two large int arguments can't wrap past the check. An idx
  // equal to the size with n 0 passes and gives the empty text.
  if (idx < 0 || n < 0 || idx + n > static_cast<std::int64_t>(a.size())) {
    throw eng::ArgumentOutOfRange(std::string("ExtStr.") + what + ": position or length outside the text");
  }
  return eng::String(a.substr(static_cast<std::size_t>(idx), static_cast<std::size_t>(n)));
}

bool IsWhite(char16_t c) noexcept { return u_isUWhiteSpace(c); }

// The result is a view into the caller's text, so it must not outlive that text.
std::u16string_view TrimWhite(std::u16string_view a) noexcept {
  while (!a.empty() && IsWhite(a.front())) a.remove_prefix(1);
  while (!a.empty() && IsWhite(a.back())) a.remove_suffix(1);
  return a;
}

icu::Locale LocaleOf(const Culture& culture) { return icu::Locale(culture.name.c_str()); }

eng::String Mapped(std::u16string_view a, const Culture& culture, bool upper) {
  icu::UnicodeString text(a.data(), static_cast<int32_t>(a.size()));
  if (upper) {
    text.toUpper(LocaleOf(culture));
  } else {
    text.toLower(LocaleOf(culture));
  }
  // The length is taken from ICU's result and not from a, since a case change can alter it: "ß"
  // becomes "SS" in upper case.
  return eng::String(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

void CheckNotEmpty(std::u16string_view a, const char* what) {
  if (a.empty()) throw eng::ArgumentOutOfRange(std::string("ExtStr.") + what + ": the text is empty");
}

}  // namespace

bool IsS(std::u16string_view a, std::u16string_view sta) noexcept { return a.starts_with(sta); }
bool IsE(std::u16string_view a, std::u16string_view end) noexcept { return a.ends_with(end); }
bool IsNe(std::u16string_view a) noexcept { return a.empty(); }
bool IsNSpc(std::u16string_view a) noexcept { return TrimWhite(a).empty(); }

bool Contains(std::u16string_view a, const std::vector<eng::String>& arr) noexcept {
  for (const eng::String& item : arr) {
    if (item == a) return true;
  }
  return false;
}

int Idx(std::u16string_view a, char16_t c) noexcept { return Position(a.find(c)); }
int Idx(std::u16string_view a, std::u16string_view v) noexcept { return Position(a.find(v)); }
int LastIdx(std::u16string_view a, char16_t c) noexcept { return Position(a.rfind(c)); }
int LastIdx(std::u16string_view a, std::u16string_view v) noexcept { return Position(a.rfind(v)); }
bool RgxIsMatch(std::u16string_view a, std::u16string_view pattern) { return Rgx::IsMatch(a, pattern); }

eng::String Sub(std::u16string_view a, int idx, int n) { return Cut(a, idx, n, "Sub"); }
eng::String Sub(std::u16string_view a, int idx) {
  // An idx past the end makes the length negative, which Cut rejects.
  return Cut(a, idx, static_cast<std::int64_t>(a.size()) - idx, "Sub");
}
eng::String SubLast(std::u16string_view a, int idx, int lastIdx) {
  // For "abcdef" with idx 1 and lastIdx 2 the length is 6 - 1 - 2 = 3, giving "bcd". A negative
  // lastIdx pushes the end past the text, so Cut raises its error.
  return Cut(a, idx, static_cast<std::int64_t>(a.size()) - idx - lastIdx, "SubLast");
}

std::pair<eng::String, eng::String> Split0(std::u16string_view a, std::u16string_view c) {
  // Only the first separator counts: "a=b=c" at "=" gives "a" and "b=c". An empty separator is
  // found at 0 and gives the empty text and all of a.
  const std::size_t at = a.find(c);
  if (at == std::u16string_view::npos) throw eng::ArgumentOutOfRange("ExtStr.Split0: separator not found");
  return {eng::String(a.substr(0, at)), eng::String(a.substr(at + c.size()))};
}

std::vector<char16_t> Arr(std::u16string_view a) { return std::vector<char16_t>(a.begin(), a.end()); }

// Repeats a n times; zero or a negative n gives the empty text.
eng::String N(std::u16string_view a, int n) {
  eng::String out;
  for (int i = 0; i < n; ++i) out += a;
  return out;
}

std::vector<eng::String> RgxSplit(std::u16string_view a, std::u16string_view pattern) { return Rgx::Split(a, pattern); }
// Trimming first keeps outer white space from acting as a separator at the ends.
std::vector<eng::String> RgxSplitSpc(std::u16string_view a) { return Rgx::Split(TrimWhite(a), u"\\s+"); }
// Only white space is trimmed here, so punctuation at the ends still meets the pattern as a
// separator.
std::vector<eng::String> RgxSplitUw(std::u16string_view a) { return Rgx::Split(TrimWhite(a), u"\\W+"); }

eng::String U(std::u16string_view a, const Culture& culture) { return Mapped(a, culture, true); }
eng::String L(std::u16string_view a, const Culture& culture) { return Mapped(a, culture, false); }

eng::String Fu(std::u16string_view a) {
  CheckNotEmpty(a, "Fu");
  return ExtChar::S(ExtChar::U(a.front())) + eng::String(a.substr(1));
}

eng::String Fl(std::u16string_view a) {
  CheckNotEmpty(a, "Fl");
  return ExtChar::S(ExtChar::L(a.front())) + eng::String(a.substr(1));
}

// "game controller" gives "GameController". The culture governs only the units after the first of
// each word, because ExtChar::U takes none.
eng::String Pc(std::u16string_view a, const Culture& culture) {
  eng::String out;
  for (const eng::String& word : Rgx::Split(a, u"\\W+")) {
    CheckNotEmpty(word, "Pc");
    out += ExtChar::U(word.front());
    out += L(std::u16string_view(word).substr(1), culture);
  }
  return out;
}

// Lowers the first unit of Pc's result, so "game controller" gives "gameController"; when Pc
// returns the empty text, Fl raises its error.
eng::String Cc(std::u16string_view a, const Culture& culture) { return Fl(Pc(a, culture)); }

eng::String Abr(std::u16string_view a) {
  if (a.empty()) throw eng::IndexOutOfRange("ExtStr.Abr: the text has no first unit");
  eng::String out(1, ExtChar::U(a.front()));
  for (char16_t c : a.substr(1)) {
    if (ExtChar::IsU(c)) out += ExtChar::L(c);
  }
  return out;
}

eng::String Rpl(std::u16string_view a, char16_t oldC, char16_t newC) {
  eng::String out(a);
  for (char16_t& c : out) {
    if (c == oldC) c = newC;
  }
  return out;
}

eng::String Rpl(std::u16string_view a, std::u16string_view oldS, std::u16string_view newS) {
  // An empty oldS would match at from without moving it on, and the loop below would never end.
  if (oldS.empty()) throw eng::ArgumentError("ExtStr.Rpl: empty search text");
  eng::String out;
  std::size_t from = 0;
  for (std::size_t at = a.find(oldS); at != std::u16string_view::npos; at = a.find(oldS, from)) {
    out += a.substr(from, at - from);
    out += newS;
    // The search goes on in a after the match, so newS is not searched again and matches don't
    // overlap: "aaa" with "aa" to "b" gives "ba".
    from = at + oldS.size();
  }
  out += a.substr(from);
  return out;
}

// An empty s raises the same error as in Rpl.
eng::String Rmv(std::u16string_view a, std::u16string_view s) { return Rpl(a, s, u""); }

// Replaces oldStr only at the start. An empty oldStr matches any text, so newStr is then put in
// front.
eng::String RplS(std::u16string_view a, std::u16string_view oldStr, std::u16string_view newStr) {
  return a.starts_with(oldStr) ? eng::String(newStr) + eng::String(a.substr(oldStr.size())) : eng::String(a);
}

// The same at the end: an empty oldStr puts newStr after a.
eng::String RplE(std::u16string_view a, std::u16string_view oldStr, std::u16string_view newStr) {
  return a.ends_with(oldStr) ? eng::String(a.substr(0, a.size() - oldStr.size())) + eng::String(newStr)
                             : eng::String(a);
}

eng::String RmvSpc(std::u16string_view a) { return Rgx::Rmv(a, u"\\s+"); }
eng::String RmvUw(std::u16string_view a) { return Rgx::Rmv(a, u"\\W+"); }
eng::String RgxRpl(std::u16string_view a, std::u16string_view pattern, std::u16string_view replacement) {
  return Rgx::Rpl(a, pattern, replacement);
}
eng::String RgxRmv(std::u16string_view a, std::u16string_view pattern) { return Rgx::Rmv(a, pattern); }

}  // namespace Velmor::ExtStr
