/*
 * Runs the editor's start-up on a project folder and checks what it leaves on disk. Start-up makes
 * the Build folder, fills .gitignore, switches the settings to visible meta files and runs the
 * source generators. The tests fix two rules of order: required folders are checked before
 * anything is written, and an error in one step keeps the later ones from running. They also run
 * it a second time on its own results, where files already in order must stay untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "tests/toolkit/editor/project_folder.hpp"
#include "toolkit/editor/io.hpp"
#include "toolkit/editor/source_generators.hpp"

namespace {

using namespace Velmor;
namespace fs = projecttest::fs;

constexpr const char* kSettings = "ProjectSettings/EditorSettings.asset";
constexpr const char* kTools = "Assets/Main/Scripts/Other/Tools";
// Source of the first .gitignore. The fixture does not create it, so a test that needs it writes
// it.
constexpr const char* kTemplate = "Assets/Main/Scripts/Other/Tools/gitignore";
constexpr const char* kEnums = "Assets/Main/Scripts/Main";

// A project whose folders are there and hold nothing.
class StartUpTest : public projecttest::ProjectFolder {
 protected:
  void SetUp() override {
    ProjectFolder::SetUp();
    // Start-up throws if one of these is missing. They are relative paths, so the base set-up has
    // to run first.
    for (const char* folder : {"ProjectSettings", kTools, kEnums}) fs::create_directories(folder);
  }
};

TEST_F(StartUpTest, AnEmptyProject) {
  IO::EditorStartUp();
  EXPECT_TRUE(fs::is_directory("Build"));
  EXPECT_EQ(Read(".gitignore"), "") << "no template: an empty ignore list";
  EXPECT_EQ(Read(kSettings), "") << "no settings: the line set in an empty file";
  // Counts the entries of the folder. The default-constructed second argument is the end iterator.
  EXPECT_EQ(std::distance(fs::directory_iterator(kTools), {}), 0) << "nothing to generate";
  IO::EditorStartUp();
  EXPECT_EQ(Read(".gitignore"), "");
}

// A project without a folder the steps work in fails before any step writes, and the error names that folder.
TEST_F(StartUpTest, AMissingFolderFailsBeforeAnyStepWrites) {
  // Gives settings and generators something to change, so a step that ran too early would leave a
  // trace.
  Write(kSettings, "m_ExternalVersionControlSupport: Hidden Meta Files\n");
  Write(std::string(kEnums) + "/Enum.cs", "public enum Nzp { N, Z, P }\n");
  Write(std::string(kTools) + "/ExtGo.cs", "public static class ExtGo {\n}\n");
  // Each round moves one folder aside and puts it back, so exactly one is missing at a time and
  // its contents survive for the next round.
  for (const char* missing : {"ProjectSettings", kEnums, kTools}) {
    SCOPED_TRACE(missing);
    const fs::path aside = root / "aside";
    fs::rename(missing, aside);
    try {
      IO::EditorStartUp();
      ADD_FAILURE() << "no error";
    } catch (const fs::filesystem_error& error) {
      // The space in front and the slash and space behind pin the match to the folder itself. The
      // bare name would also be found in the path of a file inside it.
      EXPECT_NE(std::string(error.what()).find(std::string(" ") + missing + "/ "), std::string::npos) << error.what();
    }
    // The folder must be back before the checks below, since they read the settings and list the
    // tools folder.
    fs::rename(aside, missing);
    EXPECT_FALSE(fs::exists("Build"));
    EXPECT_FALSE(fs::exists(".gitignore"));
    EXPECT_EQ(Read(kSettings), "m_ExternalVersionControlSupport: Hidden Meta Files\n");
    // The one entry is the ExtGo.cs written above.
    EXPECT_EQ(std::distance(fs::directory_iterator(kTools), {}), 1) << "nothing generated";
  }
}

TEST_F(StartUpTest, TheIgnoreListComesFromTheTemplateOnce) {
  // Mixed line ends show that the template is copied without being normalised.
  Write(kTemplate, "Library/\r\nTemp/\n");
  IO::EditorStartUp();
  EXPECT_EQ(Read(".gitignore"), "Library/\r\nTemp/\n");
  // Differs from the template and starts with a byte order mark, so both a new copy and a rewrite
  // of the same text would be noticed.
  Write(".gitignore", "\xEF\xBB\xBFmine\r\n");
  Age(".gitignore");
  IO::EditorStartUp();
  EXPECT_EQ(Read(".gitignore"), "\xEF\xBB\xBFmine\r\n") << "an existing list stays byte for byte";
  EXPECT_TRUE(Unwritten(".gitignore"));
}

TEST_F(StartUpTest, MetaFilesBecomeVisible) {
  // Only the value on the one line changes. Carriage returns and the other lines survive the
  // rewrite, while the byte order mark is dropped.
  Write(kSettings, "\xEF\xBB\xBF%YAML 1.1\r\nEditorSettings:\r\n  m_ExternalVersionControlSupport: Hidden Meta Files\r\n"
                   "  m_SerializationMode: 2\r\n");
  IO::EditorStartUp();
  EXPECT_EQ(Read(kSettings), "%YAML 1.1\r\nEditorSettings:\r\n"
                             "  m_ExternalVersionControlSupport: Visible Meta Files\r\n  m_SerializationMode: 2\r\n");
  Age(kSettings);
  IO::EditorStartUp();
  EXPECT_TRUE(Unwritten(kSettings)) << "settings that already show meta files are not rewritten";
  Write(kSettings, "m_Other: Visible Meta Files\nm_ExternalVersionControlSupport: Hidden\n");
  IO::EditorStartUp();
  EXPECT_EQ(Read(kSettings), "m_Other: Visible Meta Files\nm_ExternalVersionControlSupport: Hidden\n");
}

TEST_F(StartUpTest, AnErrorStopsTheLaterSteps) {
  // A plain file of this name makes creating the folder fail. That .gitignore is then absent shows
  // that it comes after the Build step.
  Write("Build", "a file where the folder goes");
  EXPECT_THROW(IO::EditorStartUp(), fs::filesystem_error);
  EXPECT_FALSE(fs::exists(".gitignore"));
}

}  // namespace
