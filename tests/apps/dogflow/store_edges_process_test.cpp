// The edges of the store as the built program meets them: what is not our log at the log's name, and paths at the
// length the store's files can take.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/apps/dogflow/dogflow_process.hpp"

namespace {

using namespace processtest;

class StoreEdges : public DogflowProcess {};

TEST_F(StoreEdges, ANoteAtTheLogsNameIsLeftByteForByteAndTheGameRunsWithoutALog) {
  for (const char* ending : {".log", ".log.1"}) {
    SCOPED_TRACE(ending);
    const fs::path store = folder / "x.db";
    const fs::path note = store.string() + ending;
    std::ofstream(note) << "[Note] buy milk\n";
    const Outcome outcome = Run({"--headless", "--frames", "30", "--seed", "1", "--store", store.string()});
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("cannot write the log file"), std::string::npos) << outcome.err;
    EXPECT_EQ(ReadAll(note), "[Note] buy milk\n");
    fs::remove(note);
  }
}

// A path in base whose folder takes folderLength bytes and the whole length bytes; creates nothing.
fs::path PathOfLength(const fs::path& base, std::size_t folderLength, std::size_t length) {
  std::string folder = base.string();
  while (folder.size() < folderLength) {
    std::size_t part = std::min<std::size_t>(100, folderLength - folder.size() - 1);
    if (folderLength - folder.size() - 1 - part == 1) --part;  // room for one more "/d"
    folder += "/" + std::string(part, 'd');
  }
  return fs::path(folder) / std::string(length - folderLength - 1, 'n');
}

TEST_F(StoreEdges, EveryPathTheStoresFilesCannotTakeIsRefusedWithTwoAndThoseAtTheBoundPlay) {
  // SQLite opens no file whose name with -journal added is longer than this; the check copies the store to
  // FOLDER/.dogflow-check-XXXXXX/s.
  const std::size_t most = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
  const std::size_t journal = std::strlen("-journal");
  const std::size_t copy = std::strlen("/.dogflow-check-XXXXXX/s");
  struct Case {
    std::size_t folder;
    std::size_t length;
    int code;
  };
  const Case cases[] = {
      {300, most - journal, 0},
      {300, most - journal + 1, 2},
      {300, most, 2},
      {most - journal - copy, most - journal - copy + 5, 0},
      {most - journal - copy + 1, most - journal - copy + 6, 2},
  };
  const fs::path base = fs::canonical(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.folder) + " " + std::to_string(c.length));
    const fs::path store = PathOfLength(base, c.folder, c.length);
    ASSERT_EQ(store.parent_path().string().size(), c.folder);
    ASSERT_EQ(store.string().size(), c.length);
    if (c.code == 0) {
      // A store left with its -wal, judged on a copy beside it at the next start.
      ASSERT_TRUE(KillRightAfterALevel(store)) << ReadAll(folder / "err");
      ASSERT_GT(fs::file_size(store.string() + "-wal"), 0u);
    }
    const Outcome outcome = Run({"--headless", "--frames", "5", "--seed", "1", "--store", store.string()});
    EXPECT_EQ(outcome.code, c.code) << outcome.err;
    if (c.code == 0) {
      EXPECT_NE(outcome.out.find(" level=2 "), std::string::npos) << outcome.out;
    } else {
      EXPECT_EQ(outcome.out, "") << "nothing ran";
      EXPECT_FALSE(fs::exists(store.parent_path()));
    }
    for (const auto& entry : fs::directory_iterator(base))
      if (entry.path().filename().string().starts_with("d")) fs::remove_all(entry.path());
  }
}

}  // namespace
