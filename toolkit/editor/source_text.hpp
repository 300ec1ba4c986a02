#pragma once
// IO: the text builders of the source generators and the block-letter comments.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/text.hpp"

namespace Velmor::IO {

// The namespace written into generated files.
inline constexpr std::u16string_view namespaceName = u"Velmor";

// Every line (empty ones and one after a final line break included) behind n tabs.
eng::String AddTab(std::u16string_view file, int n = 1);
// One function: the comment ("///<summary>..</summary>" or "// .."), the header, and the lines on their own
// tab-indented lines (isEnter) or on the header's line; all behind tab tabs, then lastEnter + 1 line breaks.
eng::String Func(std::u16string_view comment, bool isComSum, bool isPublic, bool isStatic, std::u16string_view retType,
                 std::u16string_view funcName, std::u16string_view args, int tab, bool isEnter, int lastEnter,
                 const std::vector<eng::String>& lines);
// One public static read-only field, behind a tab, then a blank line.
eng::String RoVar(std::u16string_view comment, std::u16string_view type, std::u16string_view name,
                  std::u16string_view value);
// The using lines of namespaces (and a blank line after them), then the class, wrapped in namespaceName when
// isNamespace.
eng::String CrtClass(bool isNamespace, bool isStatic, bool isPartial, std::u16string_view name,
                     std::u16string_view body, const std::optional<std::vector<eng::String>>& namespaces);
// The 165 characters that have glyphs, in glyph order, and the five glyph rows: glyph g of row r is the 6 units
// from 6g. Row 0 holds only the accents of Ё and Й.
extern const eng::String charDataStr;
extern const std::array<eng::String, 5> charDataArr;
// str in block letters, one "\n\t// " comment line per glyph row and text line. A tab pads to the next
// multiple of tabSize columns; characters without a glyph add nothing.
eng::String GetComment(std::u16string_view str, int tabSize = 4);

}  // namespace Velmor::IO
