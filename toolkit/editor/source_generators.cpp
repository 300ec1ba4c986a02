/*
 * Generates C# sources of the project from its tags, layers, enumerations, operation catalogue and
 * UI templates. Each generator reads its input through the IO file tools, assembles text with Func
 * and CrtClass or by hand, and writes it with CrtFile. ExtEnum and ExtGo compare their input with
 * a saved copy, TagLyr compares its finished text with the file on disk, and EditorMenuItem writes
 * on every call. EditorStartUp checks the folders first and then runs the first three;
 * EditorMenuItem is called separately. The parsing is by words and lines, so the inputs must keep
 * the plain layout described at each parser.
 */
#include "toolkit/editor/source_generators.hpp"

#include <filesystem>
#include <system_error>

#include "engine/core/enum_table.hpp"
#include "engine/errors/error_kinds.hpp"
#include "toolkit/editor/io.hpp"
#include "toolkit/editor/project_paths.hpp"
#include "toolkit/editor/source_text.hpp"
#include "toolkit/data/regex.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/value_texts.hpp"
#include "toolkit/scene/app_editor.hpp"
#include "toolkit/scene/ext_lyr.hpp"
#include "toolkit/scene/layers.hpp"
#include "toolkit/scene/tags.hpp"
#include "toolkit/values/float_text.hpp"

namespace Velmor::IO {

namespace {

// How the generated sources name the engine's types, members and namespaces.
constexpr std::u16string_view kSceneObject = u"SceneObject";
constexpr std::u16string_view kSceneObjectProperty = u"sceneObject";
// Each entry gets its own full set of forwarders, so each type named here must offer the
// sceneObject property they go through.
constexpr std::u16string_view kReceivers[] = {u"Component", u"Collision", u"Collision2D"};
const std::vector<eng::String> kCatalogueNamespaces{u"System.Collections.Generic", u"eng", u"eng.ui", u"eng.text3d"};
constexpr std::u16string_view kEditorNamespace = u"eng.editor";
constexpr std::u16string_view kEditorBase = u"Editor";
constexpr std::u16string_view kMenuRoot = u"SceneObject";

eng::String Trim(std::u16string_view s) { return Rgx::Rpl(s, u"^\\s+|\\s+$", u""); }

// Words split at runs of white space; none for a blank text.
std::vector<eng::String> Words(std::u16string_view s) {
  const eng::String trimmed = Trim(s);
  return trimmed.empty() ? std::vector<eng::String>{} : ExtStr::RgxSplitSpc(trimmed);
}

// Used both for the text written and for the comparison in TagLyr, so the two sides always have
// the same blanks and separators.
eng::String Names(const std::vector<eng::String>& names) {
  return ExtTypeCast::S(names, [](const eng::String& n) { return ExtStr::RmvSpc(n); }, u", ", u"", u"");
}

// The toolkit's own Lyr constants, by name (blanks removed).
eng::String BuiltInLayers() { return Names(std::vector<eng::String>(LyrNames.begin(), LyrNames.end())); }

// The folder of the enumeration source.
eng::String EnumsPath() { return MainPath() + u"Scripts/Main/"; }

// Fails before the start-up writes anything when the project lacks a folder its steps work in, naming each one
// missing below the project folder.
void CheckProjectFolders() {
  const eng::String project = CurPath();
  eng::String missing;
  // The paths begin with CurPath, so cutting its length leaves the part below the project folder.
  // The loop runs on after a miss, so that one error lists them all.
  for (const eng::String& folder : {PsPath(), EnumsPath(), ToolsPath()})
    if (!IsDirExists(folder)) missing += (missing.empty() ? u"" : u", ") + folder.substr(project.size());
  if (!missing.empty())
    Fail("the project has no folder " + eng::ToUtf8(missing) + " for the editor tools", project,
         std::errc::no_such_file_or_directory);
}

// Writes the generated file, then the copy of its input.
void WriteWithCopy(std::u16string_view file, std::u16string_view text, std::u16string_view copy,
                   std::u16string_view input) {
  // If this write throws, the copy still holds the old input and the next run sees a difference
  // again.
  CrtFile(file, text);
  CrtFile(copy, input);
}

// Works on words: "public enum Dir { Up, Down }" becomes Dir # Up Down #, and Up gives "public
// static bool IsUp(this Dir a) { return a == Dir.Up; }". Each word between the marks is taken as a
// member, so the source must list bare names.
eng::String EnumTests(std::u16string_view source) {
  eng::String s = Rgx::Rpl(source, u"[\n|,]", u" ");
  s = ExtStr::Rpl(ExtStr::Rpl(s, u"{", u" # "), u"}", u" # ");
  // Runs of white space shrink to one blank first, so that the literal "public enum " also matches
  // where the source had several blanks or a line break.
  s = ExtStr::Rmv(Rgx::Rpl(s, u"\\s+", u" "), u"public enum ");
  const std::vector<eng::String> tokens = Words(s);
  eng::String body;
  eng::String e;
  bool isOpen = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const eng::String& token = tokens[i];
    // The first mark opens an enumeration and the word before it is its name; the next mark closes
    // it.
    if (token == u"#" && !isOpen) {
      if (i == 0) throw eng::ArgumentError("IO.ExtEnum: an enumeration without a name");
      e = tokens[i - 1];
      isOpen = true;
    } else if (token == u"#") {
      isOpen = false;
    } else if (isOpen) {
      body += Func(u"", false, true, true, u"bool", u"Is" + token, u"this " + e + u" a", 1, false, 0,
                   {u"return a == " + e + u"." + token + u";"});
    }
  }
  return CrtClass(true, true, false, u"ExtEnum", body, std::vector<eng::String>{});
}

// Turns "public static int Foo(this SceneObject a, int n) {" into "public static int Foo(this NAME
// a, int n) { return a.sceneObject.Foo(n); }". Only the header up to its first brace is used, so
// "(" and "{" must stand on the same line. NAME is filled in by Forwarders.
eng::String Forwarder(std::u16string_view line) {
  const std::size_t brace = line.find(u'{');
  const std::size_t open = line.find(u'(');
  if (brace == std::u16string_view::npos || open == std::u16string_view::npos || open > brace)
    throw eng::ArgumentError("IO.ExtGo: a header without \"(\" and \"{\": " + eng::ToUtf8(line));
  const eng::String h(line.substr(0, brace + 1));
  const std::vector<eng::String> words = Words(h.substr(0, open));
  const std::size_t close = h.find_last_of(u')');
  if (words.size() < 3 || close == eng::String::npos || close < open)
    throw eng::ArgumentError("IO.ExtGo: not an operation header: " + eng::ToUtf8(line));
  // The words before "(" are public, static, the return type and the name. Only a return type of
  // void drops the "return"; the last word is the name to call, with type parameters attached to
  // it.
  const eng::String& retType = words[2];
  std::vector<eng::String> names;
  const std::vector<eng::String> params = ExtStr::RgxSplit(h.substr(open + 1, close - open - 1), u",");
  // Starts at 1 because the first parameter is the receiver, which becomes the "a." of the call.
  for (std::size_t i = 1; i < params.size(); ++i) {
    const std::vector<eng::String> parts = Words(params[i]);
    // "params int[] xs" or a leading attribute puts the name third; "int n = 0" has it second, and
    // the default value is not passed on.
    const bool third = !parts.empty() && (parts[0] == u"params" || parts[0].starts_with(u'['));
    if (parts.size() < (third ? 3u : 2u))
      throw eng::ArgumentError("IO.ExtGo: a parameter without a name: " + eng::ToUtf8(line));
    names.push_back(parts[third ? 2 : 1]);
  }
  const eng::String receiver = u"this " + eng::String(kSceneObject) + u" a";
  return u"\t" + ExtStr::Rpl(h, receiver, u"this NAME a") + (retType == u"void" ? u"" : u" return") + u" a." +
         eng::String(kSceneObjectProperty) + u"." + words.back() + ExtTypeCast::S(names, u", ", u"(", u"); }\n");
}

// Everything before the class line is skipped. After it only summary lines and lines starting with
// "public static" count, so operation bodies are dropped and each summary stays above its
// forwarder.
eng::String Forwarders(std::u16string_view source) {
  eng::String out;
  bool inClass = false;
  for (const eng::String& raw : ExtStr::RgxSplit(source, u"\n")) {
    const eng::String line = Trim(raw);
    if (!inClass) {
      inClass = line.starts_with(u"public static class");
    } else if (line.starts_with(u"///<summary>")) {
      out += u"\t" + line + u"\n";
    } else if (line.starts_with(u"public static")) {
      out += Forwarder(line);
    }
  }
  eng::String body;
  // The text is built once with the placeholder and repeated per receiver; the copies are
  // overloads that differ only in the type of "a".
  for (std::u16string_view receiver : kReceivers) body += ExtStr::Rpl(out, u"NAME", receiver);
  return CrtClass(true, true, false, u"ExtComCol", body, kCatalogueNamespaces);
}

// For Resources/UI/Hud/HudShop.objtpl, p is UI/Hud/HudShop and the label Shop. The entry is
// SceneObject/UI/Hud/Shop, and the method HudShop calls CreatePrefab ("UI/Hud/HudShop", "Shop").
eng::String MenuEntry(std::u16string_view file) {
  const std::size_t at = file.find(u"Resources/", MainPath().size());
  // The search starts behind MainPath, so a "Resources/" in the project's own location is not
  // matched. The 10 is the length of "Resources/"; the size test keeps the unsigned subtraction
  // below from wrapping.
  if (at == std::u16string_view::npos || file.size() < at + 10 + PfExt.size())
    throw eng::ArgumentError("IO.EditorMenuItem: not a template below Resources: " + eng::ToUtf8(file));
  const eng::String p(file.substr(at + 10, file.size() - at - 10 - PfExt.size()));
  const std::vector<eng::String> s = ExtStr::RgxSplit(p, u"/");
  if (s.size() < 3) throw eng::ArgumentError("IO.EditorMenuItem: a template outside a UI subfolder: " + eng::ToUtf8(p));
  if (s[2] == u"Stage" || s[2] == u"StageLevel") return {};
  // A template named like its folder keeps the whole name, since removing the folder's name would
  // leave an empty label.
  const eng::String label = s[1] == s[2] ? s[1] : ExtStr::Rmv(s[2], s[1]);
  const bool isPlain = s[2] == u"Hud" || s[2] == u"GameSettings" || s[2] == u"CanvasController" || s[2] == u"Menu";
  const bool isLabelled = s[1] == u"Hud" || s[1] == u"GameSettings" || s[1] == u"UI";
  return u"\t[MenuItem(\"" + eng::String(kMenuRoot) + u"/" + s[0] + u"/" + s[1] + u"/" + label +
         u"\")]\n\tpublic static void " + s[2] + u" () {\n\t\tCreate" + (isPlain ? u"" : u"Prefab") + u" (\"" + p +
         u"\", \"" + (isLabelled ? label : s[1]) + u"\");\n\t}\n\n";
}

}  // namespace

void TagLyr() { TagLyr(A::Tags(), A::Layers()); }

void TagLyr(const std::vector<eng::String>& tags, const std::vector<eng::String>& layers) {
  // Also protects the two resize calls below, which cut the last ", " and need at least one entry.
  if (layers.empty()) return;
  const eng::String tagText = Names(tags);
  eng::String layerText;
  eng::String maskText;
  for (const eng::String& layer : layers) {
    const eng::String name = ExtStr::RmvSpc(layer);
    // The constant's name has no blanks, but the number is looked up by the layer's original name.
    layerText += name + u" = " + IntText(ExtLyr::NameLyr(layer)) + u", ";
    maskText += name + u" = " + IntText(ExtLyr::NameLm(layer)) + u", ";
  }
  layerText.resize(layerText.size() - 2);
  maskText.resize(maskText.size() - 2);
  const eng::String text = u"namespace " + eng::String(namespaceName) + u" {\n\tpublic enum Tag { " + tagText +
                           u" }\n\tpublic class Lyr { public const int " + layerText +
                           u"; }\n\tpublic class Lm { public const int " + maskText + u"; }\n}";
  const eng::String file = ToolsPath() + u"TagLayer" + eng::String(SrcExt);
  // An existing file is compared whole, so a changed number alone also causes a write. Without a
  // file only the names decide, and their order counts.
  const bool same = IsFileExists(file) ? ReadFile(file) == text
                                        : tagText == Names(eng::EnumNames<Tag>()) && Names(layers) == BuiltInLayers();
  if (!same) CrtFile(file, text);
}

// Only the copy decides: deleting the generated file or changing EnumTests does not cause a new
// run, while deleting Enum.txt does when the source has text. With source and copy both missing,
// both read as "" and nothing is written.
void ExtEnum() {
  const eng::String source = ReadFile(EnumsPath() + u"Enum" + eng::String(SrcExt));
  const eng::String copy = ToolsPath() + u"Enum.txt";
  if (source == ReadFile(copy)) return;
  WriteWithCopy(ToolsPath() + u"ExtEnum" + eng::String(SrcExt), EnumTests(source), copy, source);
}

void ExtGo() {
  const eng::String path = ToolsPath() + u"ExtGo" + eng::String(SrcExt);
  const eng::String source = ReadFile(path);
  const eng::String copy = ToolsPath() + u"ExtGo.txt";
  if (source == ReadFile(copy)) return;
  // Reached with a missing source only when the copy has text. Without this test the forwarders
  // would be replaced by an empty class.
  if (!IsFileExists(path))
    throw std::filesystem::filesystem_error("IO.ExtGo: the catalogue source is missing", eng::ToUtf8(path),
                                            std::make_error_code(std::errc::no_such_file_or_directory));
  WriteWithCopy(ToolsPath() + u"ExtComCol" + eng::String(SrcExt), Forwarders(source), copy, source);
}

// Templates directly in UI get no entry, as only its subfolders are searched. The methods call
// Create and CreatePrefab, which the generated part of this partial class does not declare.
void EditorMenuItem() {
  eng::String entries;
  for (const eng::String& dir : GetDirs(MainPath() + u"Resources/UI"))
    for (const eng::String& file : GetFiles(dir, {eng::String(PfExt)})) entries += MenuEntry(file);
  CrtFile(EditorPath() + u"EditorMenuItem" + eng::String(SrcExt),
          CrtClass(false, false, true, u"EditorMenuItem : " + eng::String(kEditorBase), entries,
                   std::vector<eng::String>{eng::String(kEditorNamespace)}));
}

void EditorStartUp() {
  // Must come first, so that a project with missing folders is left untouched.
  CheckProjectFolders();
  CheckCrtDir(u"Build");
  if (!IsFileExists(u".gitignore")) CrtFile(u".gitignore", ReadFile(ToolsPath() + u"gitignore"));
  // Searching first spares the settings file a rewrite at each start once the line is set.
  if (ReadFile(PsPath() + u"EditorSettings.asset").find(u"Visible Meta Files") == eng::String::npos)
    SetMetaLine(u"ProjectSettings/EditorSettings.asset", u"m_ExternalVersionControlSupport",
                u"m_ExternalVersionControlSupport: Visible Meta Files");
  TagLyr();
  ExtEnum();
  ExtGo();
}

}  // namespace Velmor::IO
