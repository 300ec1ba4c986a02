// The store's files as the built program names them: one game per file whatever the spelling of its path, the
// files beside another store left alone, and paths refused before anything runs.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/store/store.hpp"
#include "tests/apps/dogflow/dogflow_process.hpp"
#include "tests/support/small_disk.hpp"
#include "tests/support/test_support.hpp"

namespace {

using namespace processtest;

// Adds nothing to DogflowProcess; the subclass only gives these tests a suite name of their own.
class StorePaths : public DogflowProcess {};

// The same path, spelled from the working folder with "..".
std::string Relative(const fs::path& path) { return fs::relative(path, fs::current_path()).string(); }

// A link "up" in folder to folder/a/b, so that "up/../../NAME" is folder/NAME (and, read as text, is not).
std::string ThroughDotDot(const fs::path& folder, const std::string& name) {
  // The guard lets a test call this twice for one folder: making a link that already exists would
  // throw.
  if (!fs::exists(folder / "up")) {
    fs::create_directories(folder / "a" / "b");
    fs::create_directory_symlink(folder / "a" / "b", folder / "up");
  }
  // The operator / keeps ".." as written. The system follows "up" to folder/a/b and then climbs
  // two levels to folder; cancelling the dots as text would end in folder's parent instead.
  return (folder / "up" / ".." / ".." / name).string();
}

// One long game holds the store while the others try it one after another under different
// spellings. Their outcomes are collected first and checked only once the long game has ended.
TEST_F(StorePaths, EverySpellingOfARunningStoreIsRefusedAsASecondGame) {
  const fs::path store = folder / "s.db";
  // A symbolic link may point to a file that does not exist yet, so this one can be made before
  // the first game creates s.db.
  fs::create_symlink(store, folder / "t.db");
  // The frame count is far beyond what the test waits for: the game is meant to be still running
  // when the others start, and SIGTERM ends it.
  const pid_t first = Start({"--headless", "--frames", "1000000", "--seed", "1", "--store", store.string()});
  const bool started = WaitFor(first, LogOf(store), dogMade);
  // Made once the first game holds the file, so the hard link names it.
  fs::create_hard_link(store, folder / "h.db");
  const std::vector<std::string> spellings{
      (folder / "t.db").string(), (folder / "h.db").string(), ThroughDotDot(folder, "s.db"), Relative(store),
      (folder / "." / "s.db").string()};
  // The "-second" ending keeps the output of these runs apart from the first game's err file,
  // which the messages below still read.
  std::vector<Outcome> seconds;
  for (const std::string& spelling : spellings)
    seconds.push_back(Run({"--headless", "--frames", "30", "--store", spelling}, "-second"));
  // Looked at while the first game still runs: SQLite deletes a -shm when the last connection
  // closes, so a later look would prove nothing.
  const bool shared = fs::exists(store.string() + "-shm");
  // The first game is stopped and reaped before the ASSERT, which returns from the test on failure
  // and would leave the process running.
  kill(first, SIGTERM);
  EXPECT_EQ(Wait(first), 0) << ReadAll(folder / "err");
  ASSERT_TRUE(started) << ReadAll(folder / "err");
  for (std::size_t i = 0; i < spellings.size(); ++i) {
    SCOPED_TRACE(spellings[i]);
    EXPECT_EQ(seconds[i].code, 1) << seconds[i].err;
    EXPECT_EQ(seconds[i].out, "");
    EXPECT_NE(seconds[i].err.find("in use by another running game"), std::string::npos) << seconds[i].err;
  }
  EXPECT_FALSE(shared) << "the WAL index is kept in the game's memory";
  EXPECT_FALSE(fs::exists(folder / "h.db.lock")) << "a refused game removes the lock file it made";
  EXPECT_FALSE(fs::exists(folder / "h.db.log"));
  EXPECT_FALSE(fs::exists(folder / "t.db.lock"));
}

// Each ending is tried twice, once with a real store under the neighbour's name and once with a
// text file, so both a valid database and plain bytes must survive the run unchanged.
TEST_F(StorePaths, TheFilesBesideAStoreThatAreNotItsOwnAreLeftByteForByte) {
  struct Neighbour {
    const char* ending;
    int code;             // the run's exit code
    const char* message;  // in what it writes to the terminal
  };
  // A foreign file where the lock or one of SQLite's files belongs ends the run with 1. One where
  // a log belongs costs only the log: the game plays to its end and returns 0, with a message.
  const Neighbour neighbours[] = {
      {".lock", 1, "is not a lock file"}, {"-wal", 1, "is not a file SQLite keeps"},
      {"-shm", 1, "is not a file SQLite keeps"}, {"-journal", 1, "is not a file SQLite keeps"},
      {".log", 0, "cannot write the log file"}, {".log.1", 0, "cannot write the log file"},
  };
  for (const bool asStore : {true, false}) {
    for (const Neighbour& n : neighbours) {
      SCOPED_TRACE(std::string(asStore ? "a store at " : "a text at ") + n.ending);
      const fs::path place = folder / (std::string(asStore ? "store" : "text") + n.ending);
      const fs::path store = folder / (std::string(asStore ? "store" : "text"));
      // Another store under that name, as made before such names were refused, or a file of notes.
      if (asStore) {
        // Made under a plain name and then renamed, so that MakeStore is not given a path with one
        // of the endings.
        MakeStore(folder / "made.db", 3);
        fs::rename(folder / "made.db", place);
      } else {
        std::ofstream(place) << "notes\n";
      }
      // Read before the run, so the comparison afterwards covers the whole content and not just
      // that the file is still there.
      const std::string before = ReadAll(place);
      const Outcome outcome = Run({"--headless", "--frames", "30", "--seed", "1", "--store", store.string()});
      EXPECT_EQ(outcome.code, n.code) << outcome.err;
      EXPECT_NE(outcome.err.find(n.message), std::string::npos) << outcome.err;
      EXPECT_EQ(ReadAll(place), before);
      // Each pass starts without the store and neighbour of the one before. For "store" this
      // removes store, store.lock, store.log and so on, while the run's out and err do not match
      // the prefix.
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(store.filename().string())) fs::remove(entry.path());
    }
  }
}

// Nothing exists at these paths when the program starts, so the ending of the name alone decides
// the refusal.
TEST_F(StorePaths, AStoreNameEndingLikeAFileBesideAnotherStoreIsRefusedWithTwo) {
  for (const char* ending : {".lock", ".log", ".log.1", "-wal", "-shm", "-journal"}) {
    SCOPED_TRACE(ending);
    const Outcome outcome = Run({"--headless", "--frames", "5", "--store", (folder / "x").string() + ending});
    EXPECT_EQ(outcome.code, 2) << outcome.err;
    EXPECT_NE(outcome.err.find("ends like a file beside another store"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
  // A link with such a name leads to a store that may be played; one whose real name has such an ending may not.
  fs::create_symlink(folder / "x.lock", folder / "y.db");
  // The name y.db would be accepted, but the link leads to x.lock, so the refusal has to come from
  // the resolved name. The target does not exist yet, and the last check makes sure that the run
  // did not create it through the link.
  const Outcome linked = Run({"--headless", "--frames", "5", "--store", (folder / "y.db").string()});
  EXPECT_EQ(linked.code, 2) << linked.err;
  EXPECT_FALSE(fs::exists(folder / "x.lock"));
}

// The database is a valid SQLite file whose content belongs to someone else. Even looking at it
// could change it, by a checkpoint or a rewritten index, so the whole folder is compared before
// and after. The second pass repeats this with a -shm that cannot be written.
TEST_F(StorePaths, AnotherProgramsWalDatabaseBehindALinkIsLeftAsItWas) {
  for (const bool immutableIndex : {false, true}) {
    SCOPED_TRACE(immutableIndex ? "its -shm unchangeable" : "as it is");
    const fs::path real = folder / "real.db";
    const fs::path link = folder / "s.db";
    // Its rows are only in real.db-wal: no checkpoint runs, not even at the close.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(real.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE scores (points INTEGER);"
                           " INSERT INTO scores VALUES (3)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Without this setting, closing the last connection would copy the rows into real.db and
    // delete the -wal, and the test would lose the state it is about.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    // Checks the set-up itself: with an empty -wal the rest would pass without testing anything.
    ASSERT_GT(fs::file_size(real.string() + "-wal"), 0u);
    fs::create_symlink(real, link);
    // In the first pass the && stops before SetImmutable, so fixed is false; in the second it
    // tells whether the flag could be set.
    const bool fixed = immutableIndex && SetImmutable(real.string() + "-shm", true);
    const auto before = testsupport::FolderContents(folder);
    const Outcome outcome = Run({"--headless", "--frames", "30", "--seed", "1", "--store", link.string()});
    // Cleared straight after the run, because an immutable file cannot be deleted and the end of
    // the pass removes all three files.
    if (fixed) SetImmutable(real.string() + "-shm", false);
    EXPECT_EQ(outcome.code, 1) << outcome.err;
    EXPECT_NE(outcome.err.find("another program's"), std::string::npos) << outcome.err;
    // The run wrote its own out and err into the folder after the first snapshot, so they must go
    // before the second one.
    fs::remove(folder / "out");
    fs::remove(folder / "err");
    auto after = testsupport::FolderContents(folder);
    EXPECT_EQ(after, before);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(real.string() + suffix);
    fs::remove(link);
    // Comes after the checks and the clean-up: without the flag the second pass has merely
    // repeated the first, and the skip reports that the immutable case was not covered.
    if (immutableIndex && !fixed) GTEST_SKIP() << "files cannot be made immutable here";
  }
}

// A screenshot written to the store's path, or to a file the store keeps beside it, would destroy
// saved progress, so each pair must be refused before anything in the folder changes.
TEST_F(StorePaths, AScreenshotNamingTheStoreInAnySpellingIsRefusedWithTwoAndTheStoreKept) {
  const fs::path store = folder / "s.db";
  MakeStore(store, 4);
  fs::create_symlink(store, folder / "t.db");
  // A hard link has no target to resolve: only the file's identity, not its path, shows that h.db
  // and s.db are the same file.
  fs::create_hard_link(store, folder / "h.db");
  struct Case {
    std::string store;
    std::string shot;
  };
  // The pairs vary the spelling of the screenshot, then that of the store. With the store given as
  // t.db, s.db.log still counts as its log, because the files beside a store take their names from
  // the link's target.
  const std::vector<Case> cases{
      {store.string(), store.string()},
      {store.string(), (folder / "t.db").string()},
      {store.string(), (folder / "h.db").string()},
      {store.string(), ThroughDotDot(folder, "s.db")},
      {store.string(), Relative(store)},
      {(folder / "t.db").string(), store.string()},
      {(folder / "t.db").string(), (folder / "s.db.log").string()},
      {store.string(), (folder / "s.db-wal").string()},
      {store.string(), (folder / "s.db.lock").string()},
  };
  // Taken after the list is built, since ThroughDotDot adds folders and a link to the same folder
  // while the list is made.
  const auto before = testsupport::FolderContents(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store + " / " + c.shot);
    const Outcome outcome =
        Run({"--headless", "--frames", "5", "--store", c.store, "--screenshot", c.shot}, "-shot");
    EXPECT_EQ(outcome.code, 2) << outcome.err;
    EXPECT_NE(outcome.err.find("--screenshot"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
  fs::remove(folder / "out-shot");
  fs::remove(folder / "err-shot");
  EXPECT_EQ(testsupport::FolderContents(folder), before);
  // Read last, so that opening the store here cannot disturb the folder comparison; 4 is the level
  // given to MakeStore above.
  EXPECT_EQ(eng::Store(store).GetInt(u"Level"), 4);
}

// A killed game leaves changes in the -wal that the next start must recover. That start may not
// depend on TMPDIR, so it is pointed at places where no temporary file can be made.
TEST_F(StorePaths, ACrashedStoreOpensWhateverTheTemporaryFolderIs) {
  const fs::path store = folder / "s.db";
  ASSERT_TRUE(KillRightAfterALevel(store)) << ReadAll(folder / "err");
  ASSERT_GT(fs::file_size(store.string() + "-wal"), 0u) << "the kill leaves the store's -wal";
  const fs::path kept = folder / "kept";
  fs::create_directory(kept);
  // The crashed pair is kept aside because a run that recovers the store also changes it; every
  // round has to begin from the same two files.
  for (const char* suffix : {"", "-wal"}) fs::copy_file(store.string() + suffix, kept / ("s.db" + std::string(suffix)));
  testsupport::SmallDisk disk(64 * 1024);
  // The first path does not exist and the second is a regular file, the killed game's output, so
  // neither can serve as a folder.
  std::vector<std::string> temporaries{(folder / "none").string(), (folder / "out").string()};
  // The full disk is an extra case: where it cannot be mounted, the other two are still tested.
  if (disk.Mounted()) {
    disk.Fill();
    temporaries.push_back(disk.Folder().string());
  }
  for (const std::string& temporary : temporaries) {
    SCOPED_TRACE(temporary);
    for (const char* suffix : {"", "-wal"}) {
      // The old file goes first because copy_file, without an overwrite option, fails on an
      // existing target. Removing a file that is already gone is no error.
      fs::remove(store.string() + suffix);
      fs::copy_file(kept / ("s.db" + std::string(suffix)), store.string() + suffix);
    }
    const testsupport::EnvironmentVariable tmpdir("TMPDIR", temporary.c_str());
    const Outcome outcome = Run({"--headless", "--frames", "30", "--seed", "1", "--store", store.string()}, "-again");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    // Level 2 after only 30 frames shows that the progress made before the kill was read back.
    EXPECT_NE(outcome.out.find(" level=2 "), std::string::npos) << outcome.out;
  }
  EXPECT_FALSE(fs::exists(folder / "none"));
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename().string());
  // The exact set also rules out a left-over -wal, -shm or lock file, not just the temporary copy.
  EXPECT_EQ(left, (std::set<std::string>{"err", "err-again", "kept", "out", "out-again", "s.db", "s.db.log"}))
      << "the check's copy beside the store is gone";
}

// Each case must be refused from its arguments alone, with no store, log, lock or picture made on
// the way.
TEST_F(StorePaths, PathShapesAndTheProgramsOwnStreamsAreRefusedWithTwoLeavingNothing) {
  const fs::path out = folder / "out";
  // Each step of the loop adds 41 characters, a slash and 40 letters, until the path has at least
  // 520. The single names stay short, so only the length of the whole path can be the reason for
  // the refusal.
  std::string longPath = folder.string();
  while (longPath.size() < 520) longPath += "/" + std::string(40, 'd');
  // Several entries are the program's own output under another name: descriptor 1 by way of /dev
  // or /proc, and the out file itself. A trailing slash asks for a folder where a file is needed.
  const std::vector<std::vector<std::string>> cases{
      {"--store", "/dev/stdout"},
      {"--store", "/dev/stderr"},
      {"--store", "/dev/fd/1"},
      {"--store", "/proc/self/fd/1"},
      {"--store", out.string()},
      {"--store", (folder / "new.db/").string()},
      {"--store", longPath + "/s.db"},
      // Not /dev/stdout: a screenshot that went wrong would replace that link (as root).
      {"--store", (folder / "s.db").string(), "--screenshot", "/dev/fd/1"},
      {"--store", (folder / "s.db").string(), "--screenshot", "/proc/self/fd/2"},
      {"--store", (folder / "s.db").string(), "--screenshot", (folder / "shot.png/").string()},
  };
  for (const auto& arguments : cases) {
    // Only the cases with a screenshot have four elements, so arguments[3] is read behind the size
    // check.
    SCOPED_TRACE(arguments[1] + (arguments.size() > 2 ? " " + arguments[3] : ""));
    std::vector<std::string> all{"--headless", "--frames", "5", "--seed", "1"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const Outcome outcome = Run(all);
    EXPECT_EQ(outcome.code, 2) << outcome.err;
    // Matters most where out itself is named as the store: not a byte of a database may have
    // reached it.
    EXPECT_EQ(outcome.out, "") << "no summary: nothing ran";
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"err", "out"}));
  }
  // This log would lie in /dev, outside the folder, where the set comparison above cannot see it.
  EXPECT_FALSE(fs::exists("/dev/stdout.log"));
}

TEST_F(StorePaths, ALinkAtTheScreenshotIsReplacedNeverWrittenThrough) {
  fs::create_directory(folder / "other");
  const fs::path link = folder / "link.png";
  // The target does not exist, so a program that wrote through the link would create target.png in
  // other, and the check for an empty folder would fail.
  fs::create_symlink(folder / "other" / "target.png", link);
  const Outcome outcome = Run({"--headless", "--frames", "5", "--seed", "1", "--store", (folder / "s.db").string(),
                               "--screenshot", link.string()});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_TRUE(fs::is_empty(folder / "other"));
  // symlink_status looks at the link itself; is_regular_file on the plain path would follow a link
  // and could pass for the wrong reason.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link)));
  // A PNG file begins with one non-text byte followed by the letters "PNG", hence the offset of 1.
  EXPECT_EQ(ReadAll(link).substr(1, 3), "PNG");
}

// The old picture exists already, yet that does not help: the run is refused because its folder
// accepts no new file, and the picture must keep its content.
TEST_F(StorePaths, AScreenshotFolderThatTakesNoNewFileIsRefusedBeforeTheRun) {
  const fs::path fixed = folder / "ro";
  fs::create_directory(fixed);
  const fs::path shot = fixed / "a.png";
  std::ofstream(shot) << "old picture";
  // As root the folder's rights do not bind: its immutable flag does.
  const bool closed = ::geteuid() == 0 ? SetImmutable(fixed, true) : ::chmod(fixed.c_str(), 0555) == 0;
  if (!closed) GTEST_SKIP() << "the folder cannot be closed to new files here";
  const Outcome outcome = Run({"--headless", "--frames", "5", "--seed", "1", "--store", (folder / "s.db").string(),
                               "--screenshot", shot.string()});
  // The folder is opened again before the checks, whatever the outcome, so that it can be deleted
  // after the test.
  if (::geteuid() == 0) SetImmutable(fixed, false);
  ::chmod(fixed.c_str(), 0755);
  EXPECT_EQ(outcome.code, 2) << outcome.err;
  EXPECT_NE(outcome.err.find("takes no new file"), std::string::npos) << outcome.err;
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(ReadAll(shot), "old picture");
  EXPECT_FALSE(fs::exists(folder / "s.db"));
}

// Root passes a folder's rights where its file system takes no file: /proc is refused to root as to anyone else.
TEST_F(StorePaths, AScreenshotIntoProcIsRefusedToRootBeforeTheRun) {
  if (::geteuid() != 0) GTEST_SKIP() << "the folder's rights already refuse it to other users";
  const Outcome outcome = Run({"--headless", "--frames", "5", "--seed", "1", "--store", (folder / "s.db").string(),
                               "--screenshot", "/proc/x.png"});
  EXPECT_EQ(outcome.code, 2) << outcome.err;
  EXPECT_NE(outcome.err.find("its folder /proc takes no new file"), std::string::npos) << outcome.err;
  EXPECT_EQ(outcome.out, "") << "no summary: nothing ran";
  EXPECT_FALSE(fs::exists(folder / "s.db"));
  EXPECT_FALSE(fs::exists(LogOf(folder / "s.db")));
}

// The store is locked against writing in the middle of a game and released before the quit, so one
// save must fail without ending the game and the last one must succeed.
TEST_F(StorePaths, StoreFilesMadeUnchangeableWhileAGameSavesTakeTheFailedSavePath) {
  const fs::path store = folder / "s.db";
  const pid_t child =
      Start({"--headless", "--autoplay", "--frames", "100000", "--seed", "1", "--store", store.string()});
  const bool started = WaitFor(child, LogOf(store), dogMade);
  std::vector<fs::path> fixed;
  for (const char* suffix : {"", "-wal"})
    if (SetImmutable(store.string() + suffix, true)) fixed.push_back(store.string() + suffix);
  // The save at the end of the level fails; the game plays on. No -shm is mapped whose pages could fault.
  const bool failed = fixed.size() == 2 && WaitFor(child, folder / "err", "not saved");
  const bool shared = fs::exists(store.string() + "-shm");
  // Released before SIGTERM, because the save at quit needs to write these files.
  for (const fs::path& file : fixed) SetImmutable(file, false);
  kill(child, SIGTERM);
  const int code = Wait(child);
  ASSERT_TRUE(started) << ReadAll(folder / "err");
  // Placed after the game is reaped and the flags are cleared, so a skipped test leaves neither a
  // process nor an immutable file behind.
  if (fixed.size() != 2) GTEST_SKIP() << "files cannot be made immutable here";
  EXPECT_TRUE(failed) << ReadAll(folder / "err");
  EXPECT_FALSE(shared);
  EXPECT_EQ(code, 0) << "no signal ends it, and the save at quit goes through: " << ReadAll(folder / "err");
  EXPECT_NE(ReadAll(folder / "out").find("frames="), std::string::npos);
  // At least 2, not exactly 2: with autoplay the game may finish further levels before it is
  // stopped.
  EXPECT_GE(eng::Store(store).GetInt(u"Level"), 2);
}

}  // namespace
