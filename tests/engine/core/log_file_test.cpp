// The log file: repeated lines collapsed with a count, the size capped with one older file, and room on the disk
// left for others.
#include <sys/statvfs.h>

#include <fstream>
#include <sstream>

#include "engine/core/log_file.hpp"
#include "tests/engine/core/core_fixture.hpp"
#include "tests/support/small_disk.hpp"
#include "tests/support/test_support.hpp"

namespace {

namespace fs = std::filesystem;
using eng::Log;

// The first line of every log file.
const std::string mark(eng::detail::LogFile::mark);

// The older file a log at file moves to.
fs::path Older(const fs::path& file) { return file.string() + ".1"; }

// Reads bytes as they are, so text can be compared exactly and its length agrees with the file's
// size. A file that cannot be opened gives an empty string, just like an empty file.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LogFileTest : public coretest::CoreTest {};

TEST_F(LogFileTest, ARunOfIdenticalLinesIsWrittenOnceWithItsCount) {
  testsupport::TempPath file("dogflow.log");
  // SetFile returns an empty string on success and otherwise the reason why the file was not
  // taken.
  ASSERT_EQ(Log::SetFile(file.Path(), Older(file.Path())), "");
  // Runs of 3, 1, 2 and 2. A count is written when a different line ends the run, and it leaves
  // out the line already written, so three times a gives 2 more times.
  for (const char* message : {"a", "a", "a", "b", "a", "a", "c", "c"}) Log::Info(message);
  EXPECT_EQ(ReadAll(file.Path()),
            mark + "[Info] a\n[Repeated] the line above 2 more times\n[Info] b\n[Info] a\n"
            "[Repeated] the line above 1 more time\n[Info] c\n")
      << "the last run is counted when the file closes";
  EXPECT_EQ(logged.size(), 8u) << "hooks see every entry";
  // The reset closes the log, which writes the count still owed for the last run.
  eng::Engine::Reset();
  EXPECT_EQ(ReadAll(file.Path()).substr(ReadAll(file.Path()).rfind("[Info] c\n")),
            "[Info] c\n[Repeated] the line above 1 more time\n");
}

TEST_F(LogFileTest, PastItsCapTheFileMovesAsideOnceAndStartsAgain) {
  testsupport::TempPath file("dogflow.log");
  const std::uintmax_t cap = 4096;
  ASSERT_EQ(Log::SetFile(file.Path(), Older(file.Path()), cap), "");
  // The lines are 21 to 23 bytes long with their prefix and newline, 22890 bytes in all. That is
  // over five times the cap, so the file moves aside several times and replaces the older one each
  // time.
  for (int i = 0; i < 1000; ++i) Log::Info("line number " + std::to_string(i));
  const fs::path older = Older(file.Path());
  ASSERT_TRUE(fs::exists(older));
  EXPECT_LE(fs::file_size(file.Path()), cap);
  EXPECT_LE(fs::file_size(older), cap);
  // More than half full, so the file was moved because it had reached its cap and not early.
  EXPECT_GT(fs::file_size(older), cap / 2);
  EXPECT_FALSE(fs::exists(file.String() + ".2"));
  const std::string text = ReadAll(file.Path());
  EXPECT_TRUE(text.ends_with("\n[Info] line number 999\n"));
  // The first lines went out with a file that has since moved aside.
  EXPECT_EQ(text.find("line number 0\n"), std::string::npos);
}

TEST_F(LogFileTest, ALineLongerThanTheCapIsCutToIt) {
  testsupport::TempPath file("s.db.log");
  const std::uintmax_t cap = 1024;
  ASSERT_EQ(Log::SetFile(file.Path(), Older(file.Path()), cap), "");
  Log::Info(std::string(3000, 'x'));
  // The first line has filled the file up to the cap, so this one moves it aside and starts a new
  // file, which is filled in turn.
  Log::Info(std::string(3000, 'y'));
  EXPECT_EQ(fs::file_size(file.Path()), cap);
  // The prefix takes 7 bytes and the newline 1, which makes the 8. The mark counts towards the cap
  // as well, and what remains is left for the text.
  EXPECT_EQ(ReadAll(file.Path()), mark + "[Info] " + std::string(cap - 8 - mark.size(), 'y') + "\n");
  EXPECT_LE(fs::file_size(Older(file.Path())), cap);
}

// The reason names the file taken and its fault, at the log's name and at the older one alike.
TEST_F(LogFileTest, ALinkOrWhatIsNotARegularFileOfOneNameIsNeverOpenedAndLeftAsItIs) {
  testsupport::TempPath precious("precious.txt");
  std::ofstream(precious.Path()) << "keep me\n";
  const fs::path folder = precious.Path().parent_path();
  const struct {
    const char* name;
    void (*make)(const fs::path& precious, const fs::path& at);
    const char* fault;
  } cases[] = {
      {"link", [](const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); }, " is a link"},
      {"hard", [](const fs::path& to, const fs::path& at) { fs::create_hard_link(to, at); }, " has other names"},
      {"folder", [](const fs::path&, const fs::path& at) { fs::create_directory(at); }, " is a folder"},
  };
  for (const auto& c : cases) {
    // Each kind is tried at both names; the file names differ from case to case, so nothing left
    // by one gets in the way of the next.
    for (const bool atOlder : {false, true}) {
      const fs::path log = folder / (std::string(c.name) + (atOlder ? "-older.log" : ".log"));
      const fs::path taken = atOlder ? Older(log) : log;
      SCOPED_TRACE(taken.string());
      c.make(precious.Path(), taken);
      const std::string why = Log::SetFile(log, Older(log));
      EXPECT_NE(why.find(taken.string() + c.fault), std::string::npos) << why;
      EXPECT_TRUE(why.ends_with("; it is left as it is")) << why;
      // Opening the link or the second name for writing would have changed this file.
      EXPECT_EQ(ReadAll(precious.Path()), "keep me\n");
    }
  }
}

TEST_F(LogFileTest, AFileNotOurLogAtEitherNameIsLeftAsItIs) {
  testsupport::TempPath file("s.db.log");
  const fs::path older = Older(file.Path());
  for (const fs::path& taken : {file.Path(), older}) {
    SCOPED_TRACE(taken.string());
    std::ofstream(taken) << "[Notes]\nkeep me\n";
    const std::string why = Log::SetFile(file.Path(), older);
    EXPECT_NE(why.find(taken.string() + " is not a log of this game's"), std::string::npos) << why;
    EXPECT_EQ(ReadAll(taken), "[Notes]\nkeep me\n");
    // Removed so that in the next round only the other name is taken.
    fs::remove(taken);
  }
  // Our own log, from an earlier run, starts again.
  const std::uintmax_t cap = 4096;
  // The mark as first line is what makes a file count as our own; it is then emptied down to the
  // mark and not added to.
  std::ofstream(file.Path()) << mark << "[Info] an earlier run\n";
  EXPECT_EQ(Log::SetFile(file.Path(), older, cap), "");
  EXPECT_EQ(ReadAll(file.Path()), mark);
  // A file that takes the older name during the run is not replaced: the full file starts again by itself.
  std::ofstream(older) << "notes\n";
  // The file at the older name appeared after SetFile had looked, so it is only met when the log
  // is full. The log then starts again in place, and its earlier lines are dropped.
  for (int i = 0; i < 1000; ++i) Log::Info("line number " + std::to_string(i));
  EXPECT_EQ(ReadAll(older), "notes\n");
  EXPECT_LE(fs::file_size(file.Path()), cap);
  EXPECT_TRUE(ReadAll(file.Path()).ends_with("[Info] line number 999\n"));
}

TEST_F(LogFileTest, WhatTheGameDidNotStartIsNotOurLogWhateverItsFirstLine) {
  testsupport::TempPath file("x.db.log");
  const fs::path older = Older(file.Path());
  // These look like log entries but lack the mark. The second and third even begin as real entries
  // do, which is not enough.
  for (const char* text : {"[Note] buy milk\n", "[Info] a log of an older build\n", "[Repeated] 3\n"}) {
    for (const fs::path& taken : {file.Path(), older}) {
      SCOPED_TRACE(taken.string() + ": " + text);
      std::ofstream(taken) << text;
      EXPECT_NE(Log::SetFile(file.Path(), older), "");
      // After a refusal logging goes on without this file, so the line must not turn up in it.
      Log::Info("a line");
      EXPECT_EQ(ReadAll(taken), text);
      fs::remove(taken);
    }
  }
}

TEST_F(LogFileTest, TheLogStopsBeforeTheDiskIsShortOfRoom) {
  // 3 MiB, far below the cap of 100 MiB used here, so it is the room on the disk that ends the log
  // and not its size.
  testsupport::SmallDisk disk(3u << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  const fs::path file = disk.Folder() / "dogflow.log";
  ASSERT_EQ(Log::SetFile(file, Older(file), 100u << 20), "");
  // About 57 bytes a line make some 5.7 MB, more than the disk holds. The number keeps the lines
  // different, as equal ones would be collapsed into a count.
  for (int i = 0; i < 100000; ++i) Log::Info("a line that differs from the one before it: " + std::to_string(i));
  struct statvfs room {};
  ASSERT_EQ(statvfs(disk.Folder().c_str(), &room), 0);
  // f_bavail counts the blocks open to ordinary users in units of f_frsize, so the product is in
  // bytes.
  const std::uintmax_t free = static_cast<std::uintmax_t>(room.f_bavail) * room.f_frsize;
  // 1 MiB has to stay free, with 32 KiB of tolerance: at least 1015808 bytes.
  EXPECT_GE(free, (1u << 20) - (32u << 10)) << "the log took the room kept for saves";
  EXPECT_NE(ReadAll(file).find("the log stops here: the disk is short of room"), std::string::npos);
}

}  // namespace
