/*
 * Builds cleaned text lists on the Parse overload for texts, which leaves out empty items.
 */
#include "toolkit/data/list_texts.hpp"

#include "toolkit/data/string_ops.hpp"

namespace Velmor::ExtList {

std::vector<eng::String> RmvNull(const std::vector<eng::String>& a) {
  return Parse(a, [](const eng::String& s) { return s; });
}

// Parse tests for emptiness before the lambda runs, so a text of white space alone stays as an
// empty entry.
std::vector<eng::String> RmvSpc(const std::vector<eng::String>& a) {
  return Parse(a, [](const eng::String& s) { return ExtStr::RmvSpc(s); });
}

eng::String RmvSpcStr(const std::vector<eng::String>& a, std::u16string_view separator) {
  return ExtTypeCast::S(RmvSpc(a), separator, u"", u"");
}

}  // namespace Velmor::ExtList
