/*
 * Builds pieces of C# source as plain strings, without checking that they form valid code. Callers
 * make members with Func or RoVar, join them into a body and pass that to CrtClass, which adds the
 * using lines and the optional namespace.
 */
#include "toolkit/editor/source_text.hpp"

#include "toolkit/data/value_texts.hpp"

namespace Velmor::IO {

eng::String AddTab(std::u16string_view file, int n) {
  // A negative n counts as 0; cast directly, it would ask for a huge string.
  const eng::String tabs(static_cast<std::size_t>(n > 0 ? n : 0), u'\t');
  eng::String out = tabs;
  for (char16_t c : file) {
    out += c;
    if (c == u'\n') out += tabs;
  }
  return out;
}

eng::String Func(std::u16string_view comment, bool isComSum, bool isPublic, bool isStatic, std::u16string_view retType,
                 std::u16string_view funcName, std::u16string_view args, int tab, bool isEnter, int lastEnter,
                 const std::vector<eng::String>& lines) {
  eng::String text;
  if (!comment.empty())
    text += isComSum ? u"///<summary>" + eng::String(comment) + u"</summary>\n" : u"// " + eng::String(comment) + u"\n";
  if (isPublic) text += u"public ";
  if (isStatic) text += u"static ";
  text += eng::String(retType) + u" " + eng::String(funcName) + u"(" + eng::String(args) + u") {";
  // The lines {"a;", "b;"} give "{ a; b; }" on one line, or with isEnter each on its own line
  // behind one tab.
  text += isEnter ? ExtTypeCast::S(lines, u"\n\t", u"\n\t", u"\n") : ExtTypeCast::S(lines, u" ", u" ", u" ");
  text += u"}";
  // The breaks are added after the tabs, so no stray tabs follow them; a lastEnter of -1 gives
  // none.
  return AddTab(text, tab) + eng::String(static_cast<std::size_t>(lastEnter >= 0 ? lastEnter + 1 : 0), u'\n');
}

// The value is pasted as code, so a string needs its own quotes.
eng::String RoVar(std::u16string_view comment, std::u16string_view type, std::u16string_view name,
                  std::u16string_view value) {
  eng::String text;
  if (!comment.empty()) text += u"\t///<summary>" + eng::String(comment) + u"</summary>\n";
  return text + u"\tpublic static readonly " + eng::String(type) + u" " + eng::String(name) + u" = " +
         eng::String(value) + u";\n\n";
}

eng::String CrtClass(bool isNamespace, bool isStatic, bool isPartial, std::u16string_view name,
                     std::u16string_view body, const std::optional<std::vector<eng::String>>& namespaces) {
  eng::String usings;
  if (namespaces && !namespaces->empty()) usings = ExtTypeCast::S(*namespaces, u";\nusing ", u"using ", u";\n\n");
  eng::String text = u"public ";
  if (isStatic) text += u"static ";
  if (isPartial) text += u"partial ";
  // The closing brace follows directly, so a non-empty body must bring its own final line break.
  text += u"class " + eng::String(name) + u" {\n" + eng::String(body) + u"}";
  if (isNamespace) text = u"namespace " + eng::String(namespaceName) + u" {\n" + AddTab(text, 1) + u"\n}";
  // Added after the wrapping, so the using lines stay outside the namespace and unindented.
  return usings + text;
}

}  // namespace Velmor::IO
