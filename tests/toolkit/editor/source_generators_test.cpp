/*
 * Runs the C# source generators on small project trees and compares the files they write with the
 * expected text. A test lays down the input, calls one IO function and reads the result back
 * through relative paths from the ProjectFolder fixture. ExtEnum and ExtGo leave a .txt copy of
 * their source beside the output, and the tests check that this copy follows only a successful
 * run. Runs that should change nothing are checked by ageing the output first and then asking
 * whether it is still unwritten.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/errors/error_kinds.hpp"
#include "tests/toolkit/editor/project_folder.hpp"
#include "toolkit/editor/source_generators.hpp"

namespace {

using namespace Velmor;
namespace fs = projecttest::fs;

class SourceGeneratorsTest : public projecttest::ProjectFolder {};

const std::string kTools = "Assets/Main/Scripts/Other/Tools/";

TEST_F(SourceGeneratorsTest, TagsAndLayers) {
  fs::create_directories(kTools);
  // The numbers in the output come from this table, not from the position in the list passed
  // below. "Ignore Raycast" is second in that list but has index 2 here, so it becomes 2 in Lyr
  // and 1 << 2 = 4 in Lm.
  eng::Layers::SetName(0, u"Default");
  eng::Layers::SetName(2, u"Ignore Raycast");
  eng::Layers::SetName(7, u"Door");
  const std::string file = kTools + "TagLayer.cs";
  IO::TagLyr({u"Untagged", u"Player"}, {u"Default", u"Ignore Raycast"});
  EXPECT_EQ(Read(file),
            "namespace Velmor {\n\tpublic enum Tag { Untagged, Player }\n"
            "\tpublic class Lyr { public const int Default = 0, IgnoreRaycast = 2; }\n"
            "\tpublic class Lm { public const int Default = 1, IgnoreRaycast = 4; }\n}");
  // Ageing must come between the two runs, otherwise a rewrite with identical text could not be
  // told from no write at all.
  Age(file);
  IO::TagLyr({u"Untagged", u"Player"}, {u"Default", u"Ignore Raycast"});
  EXPECT_TRUE(Unwritten(file)) << "the same project writes nothing";
  // Spaces are dropped to form identifiers, so "Play er" still yields Player. Door takes index 7
  // from the table, hence the mask 1 << 7 = 128.
  IO::TagLyr({u"Untagged", u"Play er"}, {u"Default", u"Ignore Raycast", u"Door"});
  EXPECT_NE(Read(file).find("enum Tag { Untagged, Player }"), std::string::npos);
  EXPECT_NE(Read(file).find("IgnoreRaycast = 2, Door = 7; }"), std::string::npos);
  EXPECT_NE(Read(file).find("IgnoreRaycast = 4, Door = 128; }"), std::string::npos);
}

TEST_F(SourceGeneratorsTest, TagsAndLayersAsBuiltWriteNothing) {
  fs::create_directories(kTools);
  // No TagLayer.cs exists yet, so a missing file alone is not a reason to write one. These names
  // match what the toolkit already has.
  IO::TagLyr({u"Untagged", u"Respawn", u"Finish", u"EditorOnly", u"MainCamera", u"Player", u"GameController",
              u"Diamond", u"Bot", u"Coin", u"Dog", u"Room"},
             {u"Default", u"TransparentFX", u"Ignore Raycast", u"Dog", u"Water", u"UI", u"Silde", u"Door", u"Floor",
              u"Wall"});
  // A project with fewer names than the toolkit has needs no file either.
  IO::TagLyr({u"Untagged"}, {});
  EXPECT_FALSE(fs::exists(kTools + "TagLayer.cs"));
}

// Before the first run the project's layers are compared with the toolkit's own constants, not with themselves.
TEST_F(SourceGeneratorsTest, ALayerBeyondTheBuiltInOnesIsWritten) {
  fs::create_directories(kTools);
  const std::vector<eng::String> layers{u"Default", u"TransparentFX", u"Ignore Raycast", u"Dog", u"Water", u"UI",
                                        u"Silde",   u"Door",          u"Floor",          u"Wall", u"Roof"};
  // Gives each layer its list position as index, so the one additional name, Roof, gets 10.
  for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) eng::Layers::SetName(layer, layers[layer]);
  IO::TagLyr({u"Untagged", u"Respawn", u"Finish", u"EditorOnly", u"MainCamera", u"Player", u"GameController",
              u"Diamond", u"Bot", u"Coin", u"Dog", u"Room"},
             layers);
  EXPECT_NE(Read(kTools + "TagLayer.cs").find("Wall = 9, Roof = 10; }"), std::string::npos);
}

constexpr const char* kEnum = "Assets/Main/Scripts/Main/Enum.cs";

TEST_F(SourceGeneratorsTest, EnumTestsWhenTheEnumerationsChange) {
  // One enumeration sits on a single line and the other is spread over several with carriage
  // returns, so both layouts go through the parser.
  const std::string source = "public enum Nzp { N, Z, P }\r\npublic enum RepTp {\r\n\tC,\r\n\tRep,\r\n\tPingPong\r\n}\r\n";
  Write(kEnum, source);
  fs::create_directories(kTools);
  IO::ExtEnum();
  std::string expected = "namespace Velmor {\n\tpublic static class ExtEnum {\n";
  // One test method per value is expected, in declaration order. The pair Nzp, N gives IsN(this
  // Nzp a) { return a == Nzp.N; }.
  for (const auto& [e, v] : std::vector<std::pair<std::string, std::string>>{
           {"Nzp", "N"}, {"Nzp", "Z"}, {"Nzp", "P"}, {"RepTp", "C"}, {"RepTp", "Rep"}, {"RepTp", "PingPong"}})
    expected += "\t\tpublic static bool Is" + v + "(this " + e + " a) { return a == " + e + "." + v + "; }\n";
  expected += "\t}\n}";
  EXPECT_EQ(Read(kTools + "ExtEnum.cs"), expected);
  // The copy keeps the carriage returns, while the generated file uses plain newlines.
  EXPECT_EQ(Read(kTools + "Enum.txt"), source);
  Age(kTools + "ExtEnum.cs");
  IO::ExtEnum();
  EXPECT_TRUE(Unwritten(kTools + "ExtEnum.cs"));
}

TEST_F(SourceGeneratorsTest, TheCopyFollowsOnlyAWrittenFile) {
  fs::create_directories(kTools + "ExtEnum.cs");  // a folder where the file goes: the write fails
  Write(kEnum, "public enum Nzp { N }");
  EXPECT_THROW(IO::ExtEnum(), fs::filesystem_error);
  // A copy left after a failed write would match the source on the next run, and the missing
  // output would then pass for up to date.
  EXPECT_FALSE(fs::exists(kTools + "Enum.txt"));
  // Removes the blocking folder, so that the next failure can only come from the text of the
  // source.
  fs::remove(kTools + "ExtEnum.cs");
  // A body without an enum name cannot be parsed. The error must again leave no copy behind.
  Write(kEnum, "{ N }");
  EXPECT_THROW(IO::ExtEnum(), eng::ArgumentError);
  EXPECT_FALSE(fs::exists(kTools + "Enum.txt"));
  // After both failures a valid source is picked up as new, and output and copy appear together.
  Write(kEnum, "public enum Nzp { N }");
  IO::ExtEnum();
  EXPECT_EQ(Read(kTools + "Enum.txt"), "public enum Nzp { N }");
  EXPECT_NE(Read(kTools + "ExtEnum.cs").find("IsN(this Nzp a)"), std::string::npos);
}

TEST_F(SourceGeneratorsTest, CatalogueForwarders) {
  // M has a summary and a params array, Hide has an attribute and a double space, and Helper is
  // neither public nor an extension method. Helper must not appear in the output.
  Write(kTools + "ExtGo.cs",
        "namespace Velmor {\n"
        "public static class ExtGo {\n"
        "    ///<summary>Moves</summary>\n"
        "    public static SceneObject M(this SceneObject a, int n, params float[] vs) {\n"
        "        return a;\n"
        "    }\n"
        "    public static void Hide(this SceneObject a, [Opt] bool  now) { a.SetActive(false); }\n"
        "    static int Helper(int x) { return x; }\n"
        "}\n}\n");
  IO::ExtGo();
  std::string body;
  // The receiver type is swapped and the other parameters are copied as written, double space
  // included. The forwarded call keeps just the names: "int n, params float[] vs" becomes "n, vs".
  // A void method is forwarded without return.
  for (const std::string receiver : {"Component", "Collision", "Collision2D"})
    body += "\t\t///<summary>Moves</summary>\n\t\tpublic static SceneObject M(this " + receiver +
            " a, int n, params float[] vs) { return a.sceneObject.M(n, vs); }\n\t\tpublic static void Hide(this " +
            receiver + " a, [Opt] bool  now) { a.sceneObject.Hide(now); }\n";
  EXPECT_EQ(Read(kTools + "ExtComCol.cs"),
            "using System.Collections.Generic;\nusing eng;\nusing eng.ui;\nusing eng.text3d;\n\n"
            "namespace Velmor {\n\tpublic static class ExtComCol {\n" + body + "\t}\n}");
  EXPECT_EQ(Read(kTools + "ExtGo.txt"), Read(kTools + "ExtGo.cs"));
  // A signature with no body is refused, and the copy of the previous good source stays in place.
  Write(kTools + "ExtGo.cs", "public static class ExtGo {\npublic static void Broken(this SceneObject a)\n}\n");
  EXPECT_THROW(IO::ExtGo(), eng::ArgumentError);
  EXPECT_NE(Read(kTools + "ExtGo.txt"), Read(kTools + "ExtGo.cs")) << "tried again at the next start-up";
  fs::remove(kTools + "ExtGo.cs");
  EXPECT_THROW(IO::ExtGo(), fs::filesystem_error) << "a copy without its source";
}

TEST_F(SourceGeneratorsTest, MenuItemsForTheUiTemplates) {
  fs::create_directories("Assets/Main/Scripts/Other/Editor");
  EXPECT_THROW(IO::EditorMenuItem(), fs::filesystem_error) << "no UI templates folder";
  // Only two of the four files get an item. Hud/Hud goes through Create, while Panel/PanelWin goes
  // through CreatePrefab and loses its Panel prefix in the menu path but not in the method name.
  // Panel/Stage and the .meta file are passed over.
  for (const char* file : {"Hud/Hud.objtpl", "Panel/PanelWin.objtpl", "Panel/Stage.objtpl", "Panel/Shop.objtpl.meta"})
    Write(std::string("Assets/Main/Resources/UI/") + file, "");
  IO::EditorMenuItem();
  EXPECT_EQ(Read("Assets/Main/Scripts/Other/Editor/EditorMenuItem.cs"),
            "using eng.editor;\n\npublic partial class EditorMenuItem : Editor {\n"
            "\t[MenuItem(\"SceneObject/UI/Hud/Hud\")]\n\tpublic static void Hud () {\n"
            "\t\tCreate (\"UI/Hud/Hud\", \"Hud\");\n\t}\n\n"
            "\t[MenuItem(\"SceneObject/UI/Panel/Win\")]\n\tpublic static void PanelWin () {\n"
            "\t\tCreatePrefab (\"UI/Panel/PanelWin\", \"Panel\");\n\t}\n\n}");
}

}  // namespace
