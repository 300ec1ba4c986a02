// One open store owns its path and its file, in every spelling; unsaved changes stay in memory; a failed save keeps
// what was saved.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/types.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/store/store.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Store;
using eng::StoreError;

TEST(StoreOwnerTest, ASecondOpenOfAnOpenStoreIsRefusedUntilItCloses) {
  testsupport::TempPath file("store.db");
  std::optional<Store> first(std::in_place, file.Path());
  first->SetInt(u"k", 1);
  first->Save();
  try {
    Store second(file.Path());
    ADD_FAILURE() << "opened twice";
  } catch (const StoreError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(file.String()), std::string::npos) << message;
    EXPECT_NE(message.find("in use"), std::string::npos) << message;
  }
  // Another process is refused the same way.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      Store other(file.Path());
      _exit(0);
    } catch (const StoreError&) {
      _exit(7);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;
  first.reset();
  EXPECT_EQ(Store(file.Path()).GetInt(u"k"), 1);
}

// Whether another process is refused reading the file at path: SQLite answers that it is busy.
bool OthersAreRefused(const std::filesystem::path& path) {
  const pid_t child = fork();
  if (child == 0) {
    sqlite3* other = nullptr;
    if (sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) _exit(2);
    _exit(sqlite3_exec(other, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_BUSY ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(StoreOwnerTest, WhileOpenNoOtherProgramReadsTheFileAndUnsavedChangesStayInMemory) {
  testsupport::TempPath file("store.db");
  std::optional<Store> store(std::in_place, file.Path());
  store->SetInt(u"a", 1);
  store->Save();
  store->SetInt(u"a", 2);
  store->DeleteAll();
  store->SetString(u"b", u"x");
  EXPECT_TRUE(OthersAreRefused(file.Path()));
  EXPECT_FALSE(store->HasKey(u"a"));
  EXPECT_EQ(store->GetString(u"b"), u"x");
  store.reset();
  EXPECT_FALSE(OthersAreRefused(file.Path()));
  EXPECT_EQ(Store(file.Path()).GetInt(u"a"), 1) << "what was not saved is gone";
}

TEST(StoreOwnerTest, AnotherNameOfAnOpenStoreFileIsRefusedAndTheFirstKeepsItsLocks) {
  testsupport::TempPath file("store.db");
  Store store(file.Path());
  store.SetInt(u"Level", 2);
  ASSERT_TRUE(store.Save());
  const std::filesystem::path folder = file.Path().parent_path();
  std::filesystem::create_hard_link(file.Path(), folder / "hard.db");
  std::filesystem::create_symlink(file.Path(), folder / "soft.db");
  for (const char* name : {"hard.db", "soft.db"}) {
    SCOPED_TRACE(name);
    try {
      Store second(folder / name);
      ADD_FAILURE() << "opened twice";
    } catch (const StoreError& error) {
      EXPECT_NE(std::string(error.what()).find("in use"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(OthersAreRefused(file.Path())) << "the refused open let go of nothing of the first one's";
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "hard.db.lock"));
  store.SetInt(u"Level", 3);
  EXPECT_TRUE(store.Save());
}

TEST(StoreOwnerTest, ALockFileOfOursIsTakenOverAndAnyOtherFileThereRefusesTheOpen) {
  testsupport::TempPath file("store.db");
  const std::filesystem::path lock = file.String() + ".lock";
  std::ofstream(lock).flush();
  {
    Store store(file.Path());
    store.SetInt(u"Level", 2);
    EXPECT_TRUE(store.Save()) << "an empty lock file, left by a killed game, is taken over";
  }
  EXPECT_FALSE(std::filesystem::exists(lock));
  std::ofstream(lock) << "notes\n";
  try {
    Store store(file.Path());
    ADD_FAILURE() << "opened";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find(lock.string()), std::string::npos) << error.what();
  }
  std::ifstream in(lock);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "notes\n");
}

// The child saves once, then fails to save what no longer fits under its file size limit; the exit code says
// what it saw: 0 when the failed save returned false, logged one error and kept the changes readable.
[[noreturn]] void SaveBeyondTheFileLimit(const std::filesystem::path& path) {
  try {
    Store store(path);
    store.SetInt(u"level", 2);
    if (!store.Save()) _exit(2);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{256 * 1024, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    int errors = 0;
    eng::Log::SetEcho(false);
    eng::Log::AddHook([&errors](const eng::String&, const eng::String&, eng::LogType type) {
      errors += type == eng::LogType::Error;
    });
    store.SetInt(u"level", 3);
    for (int i = 0; i < 200; ++i)
      store.SetString(u"big" + eng::FromUtf8(std::to_string(i)), std::u16string(4096, u'x'));
    if (store.Save()) _exit(4);
    if (errors != 1) _exit(5);
    if (store.GetInt(u"level") != 3) _exit(6);
    _exit(0);
  } catch (...) {
    _exit(9);
  }
}

TEST(StoreOwnerTest, AStoreRemovedOrReplacedWhileOpenIsSavedWholeAtItsPathWithAnError) {
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replaced" : "removed");
    testsupport::TempPath file("store.db");
    std::optional<Store> store(std::in_place, file.Path());
    store->SetInt(u"Level", 7);
    ASSERT_TRUE(store->Save());
    std::filesystem::remove(file.Path());
    if (replace) {
      Store other(file.String() + ".other");
      other.SetInt(u"stranger", 1);
      other.Save();
      std::filesystem::rename(file.String() + ".other", file.Path());
    }
    int errors = 0;
    eng::Log::SetEcho(false);
    const int hook = eng::Log::AddHook([&errors](const eng::String& message, const eng::String&, eng::LogType type) {
      errors += type == eng::LogType::Error && message.find(u"removed or replaced") != eng::String::npos;
    });
    store->SetInt(u"Coin", 3);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(errors, 1);
    store->SetInt(u"Coin", 4);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(errors, 1) << "the file at the path is the open one again";
    eng::Log::RemoveHook(hook);
    eng::Log::SetEcho(true);
    store.reset();
    Store again(file.Path());
    EXPECT_EQ(again.GetInt(u"Level"), 7);
    EXPECT_EQ(again.GetInt(u"Coin"), 4);
    EXPECT_FALSE(again.HasKey(u"stranger"));
  }
}

TEST(StoreOwnerTest, TheLockBelongsToThePathSoARemovedStoreLetsNoSecondOpenIn) {
  testsupport::TempPath file("store.db");
  Store store(file.Path());
  store.SetInt(u"Level", 2);
  ASSERT_TRUE(store.Save());
  std::filesystem::remove(file.Path());
  EXPECT_THROW(Store second(file.Path()), StoreError);
  EXPECT_FALSE(std::filesystem::exists(file.Path())) << "the refused open made no store";
  store.SetInt(u"Level", 3);
  EXPECT_TRUE(store.Save());
  // The lock file itself removed: the next save takes the path again.
  std::filesystem::remove(file.String() + ".lock");
  store.SetInt(u"Level", 4);
  EXPECT_TRUE(store.Save());
  EXPECT_THROW(Store second(file.Path()), StoreError);
}

// Logs go to a counter of errors for the life of the object.
struct ErrorCount {
  int errors = 0;
  int hook = eng::Log::AddHook([this](const eng::String&, const eng::String&, eng::LogType type) {
    errors += type == eng::LogType::Error;
  });
  ErrorCount() { eng::Log::SetEcho(false); }
  ~ErrorCount() {
    eng::Log::RemoveHook(hook);
    eng::Log::SetEcho(true);
  }
};

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StoreOwnerTest, AForeignFileMovedOverAnOpenStoreIsLeftAsFoundAndTheValuesWaitForTheNextSave) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  };
  const Case cases[] = {
      {"a text file", [](const std::filesystem::path& path) { std::ofstream(path) << "9 bytes\n"; }},
      {"another program's database",
       [](const std::filesystem::path& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores (points INTEGER); INSERT INTO scores VALUES (3)", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempPath file("store.db");
    Store store(file.Path());
    store.SetInt(u"Level", 4);
    ASSERT_TRUE(store.Save());
    const std::filesystem::path other = file.String() + ".other";
    c.make(other);
    const std::string before = Bytes(other);
    std::filesystem::rename(other, file.Path());
    store.SetInt(u"Coin", 5);
    {
      const ErrorCount log;
      EXPECT_FALSE(store.Save());
      EXPECT_GE(log.errors, 1);
    }
    EXPECT_EQ(Bytes(file.Path()), before);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(std::filesystem::exists(file.String() + suffix));
    EXPECT_EQ(store.GetInt(u"Level"), 4);
    EXPECT_EQ(store.GetInt(u"Coin"), 5);
    // Once the path is free again, the next save writes everything there.
    std::filesystem::remove(file.Path());
    {
      const ErrorCount log;
      EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(store.GetInt(u"Coin"), 5);
  }
}

TEST(StoreOwnerTest, AStoreMovedOverAnOpenOneKeepsItsHigherValuesUnderKeysKeptHighest) {
  testsupport::TempPath file("store.db");
  std::optional<Store> store(std::in_place, file.Path());
  store->KeepHighest(u"Level");
  store->SetInt(u"Level", 5);
  store->SetInt(u"Coin", 1);
  ASSERT_TRUE(store->Save());
  {
    Store other(file.String() + ".other");
    other.SetInt(u"Level", 7);
    other.SetInt(u"Coin", 9);
    other.Save();
  }
  std::filesystem::rename(file.String() + ".other", file.Path());
  {
    const ErrorCount log;
    EXPECT_TRUE(store->Save());
  }
  store.reset();
  Store again(file.Path());
  EXPECT_EQ(again.GetInt(u"Level"), 7) << "never lowered";
  EXPECT_EQ(again.GetInt(u"Coin"), 1) << "other keys take the running game's values";
}

TEST(StoreOwnerTest, AFailedSaveLogsOneErrorAndKeepsTheLastSavedValues) {
  testsupport::TempPath file("store.db");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) SaveBeyondTheFileLimit(file.Path());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Store store(file.Path());
  EXPECT_EQ(store.GetInt(u"level"), 2);
  EXPECT_FALSE(store.HasKey(u"big0"));
}

}  // namespace
