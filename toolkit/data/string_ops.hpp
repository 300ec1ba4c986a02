#pragma once
// ExtStr: tests, searches, cuts, splits, case changes and replacements of 16-bit texts. Positions
// and lengths count units; a position or length outside the text raises eng::ArgumentOutOfRange.
// Case changes use the culture's ICU locale (the root locale for the invariant culture).
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/text.hpp"
#include "toolkit/values/culture.hpp"

namespace Velmor::ExtStr {

bool IsS(std::u16string_view a, std::u16string_view sta) noexcept;
bool IsE(std::u16string_view a, std::u16string_view end) noexcept;
bool IsNe(std::u16string_view a) noexcept;
// Empty or only white space.
bool IsNSpc(std::u16string_view a) noexcept;
// Whether arr holds a text equal to a.
bool Contains(std::u16string_view a, const std::vector<eng::String>& arr) noexcept;
int Idx(std::u16string_view a, char16_t c) noexcept;
int Idx(std::u16string_view a, std::u16string_view v) noexcept;
int LastIdx(std::u16string_view a, char16_t c) noexcept;
int LastIdx(std::u16string_view a, std::u16string_view v) noexcept;
bool RgxIsMatch(std::u16string_view a, std::u16string_view pattern);

eng::String Sub(std::u16string_view a, int idx, int n);
eng::String Sub(std::u16string_view a, int idx);
// a without its first idx and last lastIdx units.
eng::String SubLast(std::u16string_view a, int idx, int lastIdx);
// a before and after the first c; eng::ArgumentOutOfRange when a lacks c.
std::pair<eng::String, eng::String> Split0(std::u16string_view a, std::u16string_view c);
std::vector<char16_t> Arr(std::u16string_view a);
eng::String N(std::u16string_view a, int n);
std::vector<eng::String> RgxSplit(std::u16string_view a, std::u16string_view pattern);
// a trimmed of white space, split at runs of white space or of non-word characters.
std::vector<eng::String> RgxSplitSpc(std::u16string_view a);
std::vector<eng::String> RgxSplitUw(std::u16string_view a);

eng::String U(std::u16string_view a, const Culture& culture = Culture::Invariant());
eng::String L(std::u16string_view a, const Culture& culture = Culture::Invariant());
// The first unit in upper or lower case; the empty text raises eng::ArgumentOutOfRange.
eng::String Fu(std::u16string_view a);
eng::String Fl(std::u16string_view a);
// Words (split at runs of non-word characters) joined, each first unit upper, the rest lower; an
// empty word raises eng::ArgumentOutOfRange.
eng::String Pc(std::u16string_view a, const Culture& culture = Culture::Invariant());
eng::String Cc(std::u16string_view a, const Culture& culture = Culture::Invariant());
// The first unit upper, then every later upper-case letter lower ("GameController" gives "Gc");
// the empty text raises eng::IndexOutOfRange.
eng::String Abr(std::u16string_view a);

eng::String Rpl(std::u16string_view a, char16_t oldC, char16_t newC);
// Every occurrence, left to right; an empty oldS raises eng::ArgumentError.
eng::String Rpl(std::u16string_view a, std::u16string_view oldS, std::u16string_view newS);
eng::String Rmv(std::u16string_view a, std::u16string_view s);
eng::String RplS(std::u16string_view a, std::u16string_view oldStr, std::u16string_view newStr);
eng::String RplE(std::u16string_view a, std::u16string_view oldStr, std::u16string_view newStr);
eng::String RmvSpc(std::u16string_view a);
eng::String RmvUw(std::u16string_view a);
eng::String RgxRpl(std::u16string_view a, std::u16string_view pattern, std::u16string_view replacement);
eng::String RgxRmv(std::u16string_view a, std::u16string_view pattern);

}  // namespace Velmor::ExtStr
