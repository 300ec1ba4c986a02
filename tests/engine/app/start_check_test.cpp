#include "engine/app/start_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "tests/support/test_support.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Works in folder while it lives, then goes back.
struct InFolder {
  fs::path before = fs::current_path();
  explicit InFolder(const fs::path& folder) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(before); }
};

std::set<fs::path> Entries(const fs::path& folder) {
  std::set<fs::path> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.insert(entry.path());
  return names;
}

// The check changes nothing, the working folder included, and hands on what it resolved: under --editor the paths
// taken from the folder the program started in (the default store's too, from a relative HOME), the store's real
// file, the screenshot's place, and no display for a headless run.
TEST(StartCheck, ChangesNothingAndHandsOnWhatItResolved) {
  const testsupport::TempPath base("unused");
  const fs::path folder = fs::canonical(base.Path().parent_path());
  fs::create_directories(folder / "project");
  fs::create_directories(folder / "real");
  fs::create_directory_symlink(folder / "real", folder / "linked");
  const std::set<fs::path> made = Entries(folder);
  const InFolder inFolder(folder);
  const testsupport::EnvironmentVariable home("HOME", "home");
  const testsupport::EnvironmentVariable dataHome("XDG_DATA_HOME", nullptr);
  struct Case {
    std::optional<fs::path> store;
    fs::path file;
  };
  for (const Case& c : {Case{"linked/s.db", folder / "real/s.db"},
                        Case{std::nullopt, folder / "home/.local/share/dogflow/store.db"}}) {
    SCOPED_TRACE(c.file);
    AppOptions options;
    options.editorProject = "project";
    options.store = c.store;
    options.screenshot = "linked/shot.png";
    const CheckedStart start = CheckStart(options);
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(Entries(folder), made);
    EXPECT_EQ(start.store.File(), c.file);
    ASSERT_TRUE(start.screenshot);
    EXPECT_EQ(start.screenshot->File(), folder / "real/shot.png");
    EXPECT_EQ(start.options.editorProject, folder / "project");
    EXPECT_EQ(start.options.frames, 0) << "the editor's start-up alone";
    EXPECT_TRUE(start.options.headless);
    EXPECT_EQ(start.display, nullptr);
  }
}

}  // namespace
}  // namespace eng
