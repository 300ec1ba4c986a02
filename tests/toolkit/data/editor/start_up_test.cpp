/*
 * Runs IO::EditorStartUp on project folders in different states and checks what it leaves on disk.
 * One call makes the Build folder, fills .gitignore from the template if there is none, and
 * switches the editor settings to visible meta files. A repeated call must accept finished work
 * and leave it alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/toolkit/data/editor/project_folder.hpp"
#include "toolkit/data/editor/io.hpp"
#include "toolkit/data/editor/source_generators.hpp"

namespace {

using namespace Velmor;
namespace fs = projecttest::fs;

class StartUpTest : public projecttest::ProjectFolder {};

constexpr const char* kSettings = "ProjectSettings/EditorSettings.asset";
constexpr const char* kTemplate = "Assets/Main/Scripts/Other/Tools/gitignore";

TEST_F(StartUpTest, AFreshFolder) {
  IO::EditorStartUp();
  EXPECT_TRUE(fs::is_directory("Build"));
  EXPECT_EQ(Read(".gitignore"), "") << "no template: an empty ignore list";
  EXPECT_FALSE(fs::exists("ProjectSettings")) << "no settings to change";
  EXPECT_FALSE(fs::exists("Assets")) << "nothing to generate";
  IO::EditorStartUp();
  EXPECT_EQ(Read(".gitignore"), "");
}

TEST_F(StartUpTest, TheIgnoreListComesFromTheTemplateOnce) {
  Write(kTemplate, "Library/\r\nTemp/\n");
  IO::EditorStartUp();
  EXPECT_EQ(Read(".gitignore"), "Library/\r\nTemp/\n");
  // The byte-order mark would be lost if the list were read and written back through IO.
  Write(".gitignore", "\xEF\xBB\xBFmine\r\n");
  Age(".gitignore");
  IO::EditorStartUp();
  EXPECT_EQ(Read(".gitignore"), "\xEF\xBB\xBFmine\r\n") << "an existing list stays byte for byte";
  EXPECT_TRUE(Unwritten(".gitignore"));
}

TEST_F(StartUpTest, MetaFilesBecomeVisible) {
  Write(kSettings, "\xEF\xBB\xBF%YAML 1.1\r\nEditorSettings:\r\n  m_ExternalVersionControlSupport: Hidden Meta Files\r\n"
                   "  m_SerializationMode: 2\r\n");
  IO::EditorStartUp();
  EXPECT_EQ(Read(kSettings), "\xEF\xBB\xBF%YAML 1.1\r\nEditorSettings:\r\n"
                             "  m_ExternalVersionControlSupport: Visible Meta Files\r\n  m_SerializationMode: 2\r\n");
  Age(kSettings);
  IO::EditorStartUp();
  EXPECT_TRUE(Unwritten(kSettings)) << "settings that already show meta files are not rewritten";
  // The wanted text stands under another key and the version-control value is plain "Hidden"; both
  // lines stay.
  Write(kSettings, "m_Other: Visible Meta Files\nm_ExternalVersionControlSupport: Hidden\n");
  IO::EditorStartUp();
  EXPECT_EQ(Read(kSettings), "m_Other: Visible Meta Files\nm_ExternalVersionControlSupport: Hidden\n");
}

TEST_F(StartUpTest, AnErrorStopsTheLaterSteps) {
  // A file named Build blocks the folder, and the absent .gitignore then shows that the folder
  // step comes first.
  Write("Build", "a file where the folder goes");
  EXPECT_THROW(IO::EditorStartUp(), fs::filesystem_error);
  EXPECT_FALSE(fs::exists(".gitignore"));
}

}  // namespace
