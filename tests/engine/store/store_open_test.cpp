#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "engine/store/store_path.hpp"
#include "tests/support/small_disk.hpp"
#include "tests/support/test_support.hpp"

namespace {

using eng::Store;
using eng::StoreError;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes, std::streamoff at = 0) {
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(path, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Expects opening path to fail with a StoreError that names it, leaving the file's bytes as they were.
void ExpectRefused(const fs::path& path) {
  const bool isFile = fs::is_regular_file(path);
  const std::string before = isFile ? ReadAll(path) : "";
  try {
    Store store(path);
    ADD_FAILURE() << "opened " << path;
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
  if (isFile) {
    EXPECT_EQ(ReadAll(path), before);
  }
}

// Makes an SQLite file by running sql on it.
void MakeDatabase(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(StoreOpenTest, CreatesMissingFolders) {
  testsupport::TempPath root("data");
  const fs::path path = root.Path() / "a" / "b" / "store.db";
  {
    Store store(path);
    store.SetInt(u"k", 3);
    store.Save();
  }
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(Store(path).GetInt(u"k"), 3);
}

TEST(StoreOpenTest, RefusesWhatIsNotAStore) {
  testsupport::TempPath root("x");
  const fs::path garbage = root.Path().parent_path() / "garbage.db";
  WriteAll(garbage, std::string(8192, 'x'));
  const fs::path folder = root.Path().parent_path() / "folder.db";
  fs::create_directory(folder);
  const fs::path underFile = garbage / "store.db";
  for (const fs::path& path : {garbage, folder, underFile}) {
    SCOPED_TRACE(path.string());
    ExpectRefused(path);
  }
}

TEST(StoreOpenTest, RefusesWhatIsNotARegularFileBeforeOpeningIt) {
  testsupport::TempPath link("null.db");
  fs::create_symlink("/dev/null", link.Path());
  const fs::path fifo = link.Path().parent_path() / "fifo.db";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const fs::path& path : {link.Path(), fifo}) {
    SCOPED_TRACE(path.string());
    ExpectRefused(path);
    try {
      Store store(path);
    } catch (const StoreError& error) {
      EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(fs::exists(path.string() + "-journal"));
    EXPECT_FALSE(fs::exists(path.string() + "-wal"));
  }
  EXPECT_THROW((void)eng::StorePath(link.Path()), StoreError);
  EXPECT_THROW((void)eng::StorePath(link.Path().parent_path()), StoreError);
  EXPECT_NO_THROW((void)eng::StorePath(link.Path().parent_path() / "new.db"));
}

TEST(StoreOpenTest, RefusesAnotherProgramsDatabaseAndLeavesItAsItWas) {
  struct Case {
    const char* name;
    const char* sql;
  };
  const Case cases[] = {
      {"other columns", "CREATE TABLE store (id INTEGER PRIMARY KEY, data BLOB); INSERT INTO store VALUES (1, 'x')"},
      {"other tables", "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempPath file("foreign.db");
    MakeDatabase(file.Path(), c.sql);
    ExpectRefused(file.Path());
    for (const char* suffix : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(file.String() + suffix));
  }
}

TEST(StoreOpenTest, TakesAnEmptyDatabaseAndOursBesideOtherTables) {
  testsupport::TempPath empty("empty.db");
  MakeDatabase(empty.Path(), "PRAGMA user_version = 1");
  testsupport::TempPath shared("shared.db");
  MakeDatabase(shared.Path(),
               "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID; "
               "CREATE TABLE notes (text TEXT)");
  for (const fs::path& path : {empty.Path(), shared.Path()}) {
    {
      Store store(path);
      store.SetInt(u"k", 4);
      EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(Store(path).GetInt(u"k"), 4);
  }
}

TEST(StoreOpenTest, ANewStoreOnAFullDiskSaysSoAndLeavesNothing) {
  testsupport::SmallDisk disk(256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  disk.Fill();
  const fs::path path = disk.Folder() / "store.db";
  try {
    Store store(path);
    ADD_FAILURE() << "opened on a full disk";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find("the disk is full"), std::string::npos) << error.what();
  }
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(path.string() + suffix)) << suffix;
}

TEST(StoreOpenTest, RefusesADamagedStoreAndKeepsIt) {
  testsupport::TempPath file("store.db");
  {
    Store store(file.Path());
    for (int i = 0; i < 500; ++i) store.SetString(u"key" + eng::FromUtf8(std::to_string(i)), u"a longer value");
    store.Save();
  }
  ASSERT_GT(fs::file_size(file.Path()), 3 * 4096u);
  WriteAll(file.Path(), std::string(4096, '\xA5'), 4096);
  ExpectRefused(file.Path());
  try {
    Store store(file.Path());
  } catch (const StoreError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
    EXPECT_NE(message.find("damaged"), std::string::npos) << message;
  }
}

TEST(StoreOpenTest, DefaultPathFollowsTheDataFolder) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/x/data", "/h", "/x/data/dogflow/store.db"},
      {nullptr, "/h", "/h/.local/share/dogflow/store.db"},
      {"", "/h", "/h/.local/share/dogflow/store.db"},
      {"relative", "/h", "/h/.local/share/dogflow/store.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    testsupport::EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
    testsupport::EnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(Store::DefaultPath(), fs::path(c.expected));
  }
  testsupport::EnvironmentVariable dataHome("XDG_DATA_HOME", nullptr);
  testsupport::EnvironmentVariable home("HOME", nullptr);
  EXPECT_THROW(Store::DefaultPath(), StoreError);
}

TEST(StoreOpenTest, GlobalIsTheStoreLastOpened) {
  testsupport::TempPath first("first.db");
  testsupport::TempPath second("second.db");
  Store& a = Store::OpenGlobal(first.Path());
  EXPECT_EQ(&Store::Global(), &a);
  EXPECT_EQ(Store::Global().Path(), first.Path());
  Store::Global().SetInt(u"k", 1);
  Store::Global().Save();

  Store::OpenGlobal(second.Path());
  EXPECT_EQ(Store::Global().Path(), second.Path());
  EXPECT_FALSE(Store::Global().HasKey(u"k"));
  EXPECT_EQ(Store::OpenGlobal(first.Path()).GetInt(u"k"), 1);
  eng::Engine::Reset();  // closes the global store, letting go of the temporary files
}

// The bytes of the file and of each file beside it that SQLite reads.
std::map<std::string, std::string> Snapshot(const fs::path& path) {
  std::map<std::string, std::string> files;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    if (fs::exists(path.string() + suffix)) files[suffix] = ReadAll(path.string() + suffix);
  return files;
}

// Runs sql on a database at path in a child process that then ends without closing it, leaving its journal.
void LeaveJournal(const fs::path& path, const char* sql) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) _exit(2);
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(StoreOpenTest, AForeignDatabaseWithItsJournalOrOnlyAViewIsRefusedAndLeftByteForByte) {
  struct Case {
    const char* name;
    const char* sql;
    const char* leftover;  // the file beside it the case must leave, if any
  };
  const Case cases[] = {
      {"WAL with a leftover -wal",
       "PRAGMA journal_mode=WAL; CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('a')", "-wal"},
      {"a hot -journal",
       "CREATE TABLE scores (name TEXT); PRAGMA cache_size=1; BEGIN; "
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
       "INSERT INTO scores SELECT printf('%0200d', i) FROM n",
       "-journal"},
      {"only a view", "CREATE VIEW v AS SELECT 1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempPath file("foreign.db");
    LeaveJournal(file.Path(), c.sql);
    if (c.leftover) {
      ASSERT_GT(fs::file_size(file.String() + c.leftover), 0u);
    }
    const auto before = Snapshot(file.Path());
    try {
      Store store(file.Path());
      ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
      EXPECT_NE(std::string(error.what()).find("another program's"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Snapshot(file.Path()), before);
    EXPECT_FALSE(fs::exists(file.String() + ".lock"));
  }
}

TEST(StoreOpenTest, OurStoreWithALeftoverWalOpensWithWhatItCommitted) {
  testsupport::TempPath file("store.db");
  LeaveJournal(file.Path(),
               "PRAGMA journal_mode=WAL; CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
               "value) WITHOUT ROWID; INSERT INTO store VALUES ('Level', 1, 6)");
  ASSERT_GT(fs::file_size(file.String() + "-wal"), 0u);
  EXPECT_EQ(Store(file.Path()).GetInt(u"Level"), 6);
}

TEST(StoreOpenTest, AFailedFirstOpenOnANearlyFullDiskRemovesEveryFileItMade) {
  testsupport::SmallDisk disk(256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  disk.Fill();
  // Room for a page or two, not for a whole new store.
  fs::resize_file(disk.Folder() / "filler", fs::file_size(disk.Folder() / "filler") - 12 * 1024);
  const fs::path path = disk.Folder() / "st.db";
  EXPECT_THROW(Store store(path), StoreError);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(disk.Folder())) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"filler"});
}

TEST(StoreOpenTest, AFailedFirstOpenRemovesTheFoldersItMade) {
  testsupport::SmallDisk disk(256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  disk.Fill();
  EXPECT_THROW(Store store(disk.Folder() / "a" / "b" / "st.db"), StoreError);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(disk.Folder())) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"filler"});
}

TEST(StoreOpenTest, ANameTooLongForTheFilesBesideItIsRefusedBeforeAnyFileIsMade) {
  testsupport::TempPath root("x");
  for (const std::size_t length : {248u, 255u}) {
    SCOPED_TRACE(length);
    const fs::path path = root.Path().parent_path() / std::string(length, 'n');
    EXPECT_THROW((void)eng::StorePath(path), StoreError);
    EXPECT_THROW(Store store(path), StoreError);
    EXPECT_FALSE(fs::exists(path));
  }
  EXPECT_NO_THROW((void)eng::StorePath(root.Path().parent_path() / std::string(247, 'n')));
}

TEST(StoreOpenTest, TheFoldersMadeForANewStoreAreThoseOfItsResolvedPath) {
  testsupport::TempPath root("x");
  const fs::path base = root.Path().parent_path();
  {
    Store store(base / "passed" / ".." / "made" / "s.db");
    store.SetInt(u"k", 1);
    EXPECT_TRUE(store.Save());
  }
  EXPECT_EQ(Store(base / "made" / "s.db").GetInt(u"k"), 1);
  EXPECT_FALSE(fs::exists(base / "passed")) << "the path only passes through it";
}

// The kind and bytes of every file under path and of path itself, a link as its target, not followed.
std::map<std::string, std::string> Tree(const fs::path& path) {
  std::map<std::string, std::string> files;
  const auto one = [&files](const fs::path& at, const std::string& name) {
    if (fs::is_symlink(at)) files[name] = "-> " + fs::read_symlink(at).string();
    else if (fs::is_regular_file(at)) files[name] = ReadAll(at);
    else if (fs::is_directory(at)) files[name] = "folder";
  };
  one(path, ".");
  if (fs::is_directory(fs::symlink_status(path)))
    for (const auto& entry : fs::recursive_directory_iterator(path))
      one(entry.path(), fs::relative(entry.path(), path).string());
  return files;
}

// The first bytes of what a check leaves at each name in its folder: the copy begins as an SQLite database, the
// files SQLite keeps beside it with their marks; any other name holds a note.
std::string CheckFileStart(const std::string& name) {
  const std::uint32_t walIndexVersion = 3007000;
  if (name == "s") return std::string("SQLite format 3\0", 16);
  if (name == "s-wal") return "\x37\x7f\x06\x82";
  if (name == "s-shm") return std::string(reinterpret_cast<const char*>(&walIndexVersion), sizeof walIndexVersion);
  if (name == "s-journal") return "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  return "a note ";
}

// Only what this game made is removed: folders of our user holding files of our user that begin as their names say.
TEST(StoreOpenTest, AnOpenRemovesTheCheckFoldersAnEarlierRunLeftAndNothingElse) {
  testsupport::TempPath file("s.db");
  MakeDatabase(file.Path(), "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
                            "WITHOUT ROWID; INSERT INTO store VALUES ('Level', 1, 4)");
  const fs::path folder = file.Path().parent_path();
  const auto copies = [](std::vector<std::string> names) {
    return [names](const fs::path& at) {
      fs::create_directory(at);
      for (const std::string& name : names) WriteAll(at / name, CheckFileStart(name) + "copy " + name);
    };
  };
  // Another user's, as root may make it; elsewhere the case cannot be made.
  constexpr uid_t anotherUser = 4242;
  const bool canChown = ::geteuid() == 0;
  const auto ofAnotherUser = [&](const fs::path& at, const fs::path& owned) {
    copies({"s", "s-wal"})(at);
    ASSERT_EQ(::lchown(owned.c_str(), anotherUser, anotherUser), 0) << owned;
  };
  const auto precious = folder / "precious";
  WriteAll(precious, "keep me");
  fs::create_directory(folder / "elsewhere");
  WriteAll(folder / "elsewhere" / "s", "not a copy");
  int running = -1;  // a check that runs now holds its folder locked
  struct Leftover {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool removed;
  };
  const Leftover leftovers[] = {
      {".dogflow-check-aB3dE1", copies({"s", "s-wal", "s-shm"}), true},
      {".dogflow-check-aB3dE2", copies({"s", "s-journal"}), true},
      {".dogflow-check-aB3dE3", copies({}), true},
      {".dogflow-check-aB3dE4", copies({"s", "notes.txt"}), false},
      {".dogflow-check-aB3dF1", [](const fs::path& at) {
         fs::create_directory(at);
         WriteAll(at / "s", "a text file");
       },
       false},
      {".dogflow-check-aB3dF2", [](const fs::path& at) {
         fs::create_directory(at);
         WriteAll(at / "s", CheckFileStart("s") + "copy");
         WriteAll(at / "s-wal", "not a log of SQLite's");
       },
       false},
      {".dogflow-check-aB3dE5", [](const fs::path& at) { fs::create_directories(at / "s"); }, false},
      {".dogflow-check-aB3d", copies({"s"}), false},
      {".dogflow-check-aB3dE6", [](const fs::path& at) { WriteAll(at, "a file"); }, false},
      {".dogflow-check-aB3dE7", [&](const fs::path& at) { fs::create_directory_symlink(folder / "elsewhere", at); },
       false},
      {".dogflow-check-aB3dE8",
       [&](const fs::path& at) {
         fs::create_directory(at);
         fs::create_symlink(precious, at / "s");
       },
       false},
      {".dogflow-check-aB3dE9",
       [&](const fs::path& at) {
         copies({"s"})(at);
         running = ::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
         ASSERT_EQ(::flock(running, LOCK_EX | LOCK_NB), 0);
       },
       false},
  };
  std::vector<Leftover> all(std::begin(leftovers), std::end(leftovers));
  if (canChown) {
    all.push_back({".dogflow-check-aB3dU1", [&](const fs::path& at) { ofAnotherUser(at, at); }, false});
    all.push_back({".dogflow-check-aB3dU2", [&](const fs::path& at) { ofAnotherUser(at, at / "s-wal"); }, false});
  }
  std::map<std::string, std::map<std::string, std::string>> before;
  for (const Leftover& leftover : all) {
    leftover.make(folder / leftover.name);
    before[leftover.name] = Tree(folder / leftover.name);
  }
  EXPECT_EQ(Store(file.Path()).GetInt(u"Level"), 4);
  ::close(running);
  for (const Leftover& leftover : all) {
    SCOPED_TRACE(leftover.name);
    if (leftover.removed) {
      EXPECT_FALSE(fs::exists(fs::symlink_status(folder / leftover.name)));
    } else {
      EXPECT_EQ(Tree(folder / leftover.name), before[leftover.name]);
    }
  }
  EXPECT_EQ(ReadAll(precious), "keep me");
  EXPECT_EQ(ReadAll(folder / "elsewhere" / "s"), "not a copy");
}

}  // namespace
