/*
 * Runs the IO helpers against real files in the project folder, which the fixture makes the
 * working folder, so relative paths start there. Tests mostly prepare exact bytes with Write, call
 * IO, then compare the bytes or the folder contents afterwards. Age and Unwritten serve where a
 * rewrite would leave the same text and only the act of writing can be checked. The folder named
 * root lies around the project and holds whatever must stay out of reach.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "tests/toolkit/data/editor/project_folder.hpp"
#include "toolkit/data/editor/io.hpp"

namespace {

using namespace Velmor;
using projecttest::fs::path;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class IoTest : public projecttest::ProjectFolder {};

// generic_string separates with forward slashes on each platform, the form that the expected IO
// paths use.
eng::String U(const path& p) { return eng::FromUtf8(p.generic_string()); }

TEST_F(IoTest, FoldersFollowTheWorkingFolder) {
  const eng::String cur = U(project) + u"/";
  EXPECT_EQ(IO::CurPath(), cur);
  EXPECT_EQ(IO::AssPath(), cur + u"Assets/");
  EXPECT_EQ(IO::PsPath(), cur + u"ProjectSettings/");
  EXPECT_EQ(IO::MainPath(), cur + u"Assets/Main/");
  EXPECT_EQ(IO::EditorPath(), cur + u"Assets/Main/Scripts/Other/Editor/");
  EXPECT_EQ(IO::OtherPath(), cur + u"Assets/Main/Scripts/Other/Other/");
  EXPECT_EQ(IO::ToolsPath(), cur + u"Assets/Main/Scripts/Other/Tools/");
  projecttest::fs::create_directories(root / "other");
  // Moving the working folder midway shows that the paths are worked out at each call and not kept
  // from the first one.
  projecttest::fs::current_path(root / "other");
  // canonical resolves links within root, because the system may report the working folder with
  // its links already resolved.
  EXPECT_EQ(IO::ToolsPath(), U(projecttest::fs::canonical(root / "other")) + u"/Assets/Main/Scripts/Other/Tools/");
}

TEST_F(IoTest, ReadsWholeTextsAndHonoursAByteOrderMark) {
  Write("a.txt", "h\xC3\xA9!");
  Write("bom.txt", "\xEF\xBB\xBFx\r\ny");
  // The length is given because the text holds a zero byte, which would end a plain C string. The
  // literal is split after \xFE so that the A is not read as another hex digit. The pairs 41 00
  // and 16 04 decode to A and U+0416.
  Write("le.txt", std::string("\xFF\xFE" "A\0\x16\x04", 6));
  EXPECT_EQ(IO::ReadFile(u"a.txt"), u"h\u00E9!");
  EXPECT_EQ(IO::ReadFile(u"bom.txt"), u"x\r\ny");
  EXPECT_EQ(IO::ReadFile(u"le.txt"), u"A\u0416");
  // A missing file reads as empty only while its folder exists; a missing folder is an error.
  EXPECT_EQ(IO::ReadFile(u"missing.txt"), u"");
  EXPECT_THROW(IO::ReadFile(u"nofolder/missing.txt"), projecttest::fs::filesystem_error);
}

TEST_F(IoTest, CreatesFilesAndFolders) {
  IO::CheckCrtDir(u"a/b/c");
  EXPECT_TRUE(IO::IsDirExists(u"a/b/c"));
  // Repeating the call on folders that already exist must succeed.
  IO::CheckCrtDir(u"a/b/c");
  IO::CrtFile(u"a/b/c/f.txt", u"\u00E9\n");
  EXPECT_EQ(Read("a/b/c/f.txt"), "\xC3\xA9\n") << "UTF-8 without a byte-order mark";
  // One byte replaces three, so leftovers of the longer text would show.
  IO::CrtFile(u"a/b/c/f.txt", u"x");
  EXPECT_EQ(Read("a/b/c/f.txt"), "x");
  EXPECT_TRUE(IO::IsFileExists(u"a/b/c/f.txt"));
  EXPECT_FALSE(IO::IsFileExists(u"a/b/c"));
  // CrtFile does not make parent folders, so a caller needs CheckCrtDir first.
  EXPECT_THROW(IO::CrtFile(u"none/f.txt", u"x"), projecttest::fs::filesystem_error);
  EXPECT_FALSE(IO::IsDirExists(u"none"));
}

TEST_F(IoTest, ListsFoldersAndFiles) {
  for (const char* file : {"t/b.cs", "t/a.txt", "t/x/deep/y.cs", "t/x/deep/y.cs.meta", "t/x/z.cs", "t/w/v.CS"})
    Write(file, "");
  projecttest::fs::create_directories("t/empty");
  // Only direct subfolders are listed, sorted by name, so t/x/deep is absent.
  EXPECT_EQ(IO::GetDirs(u"t"), (std::vector<eng::String>{u"t/empty", u"t/w", u"t/x"}));
  // Without extensions the search stays in the one folder, and a trailing slash is not doubled in
  // the results.
  EXPECT_EQ(IO::GetFiles(u"t/"), (std::vector<eng::String>{u"t/a.txt", u"t/b.cs"}));
  // With extensions the search goes into subfolders, listing a folder's own files before those
  // below it: t/x/z.cs precedes t/x/deep/y.cs. Case counts, which leaves out v.CS, and only the
  // end of the name is matched, which leaves out y.cs.meta.
  EXPECT_EQ(IO::GetFiles(u"t", {u".cs"}), (std::vector<eng::String>{u"t/b.cs", u"t/x/z.cs", u"t/x/deep/y.cs"}));
  // The results follow the folder walk, not the order in which the extensions are given.
  EXPECT_EQ(IO::GetFiles(u"t", {u".meta", u".CS"}), (std::vector<eng::String>{u"t/w/v.CS", u"t/x/deep/y.cs.meta"}));
  EXPECT_THROW(IO::GetDirs(u"none"), projecttest::fs::filesystem_error);
  EXPECT_THROW(IO::GetFiles(u"none"), projecttest::fs::filesystem_error);
  EXPECT_THROW(IO::GetFiles(u"none", {u".cs"}), projecttest::fs::filesystem_error);
}

TEST_F(IoTest, ReadsAndWritesOutsideTheProjectAreRefused) {
  projecttest::fs::create_directories(root / "outside");
  projecttest::fs::create_directory_symlink(root / "outside", project / "link");
  // The target does not exist, so an existence test would call this path absent, although writing
  // through it would create a file outside.
  projecttest::fs::create_symlink(root / "outside" / "dead.txt", project / "dead.txt");
  Write(root / "outside" / "kept.txt", "kept");
  projecttest::fs::create_symlink(root / "outside" / "kept.txt", project / "kept.txt");
  // In turn: a step up, a step up after a folder that does not exist, an absolute path, a linked
  // folder, a dangling link and a link to an existing file.
  const std::vector<eng::String> refused{u"../escape.txt", u"a/../../escape.txt", U(root / "outside" / "abs.txt"),
                                         u"link/through.txt", u"dead.txt", u"kept.txt"};
  for (const eng::String& p : refused) {
    SCOPED_TRACE(eng::ToUtf8(p));
    EXPECT_THROW(IO::CrtFile(p, u"x"), eng::ArgumentError);
    EXPECT_THROW(IO::CrtDir(p + u"/d"), eng::ArgumentError);
    // The pattern ^ matches even an empty text, so this call would have something to write for a
    // missing file too.
    EXPECT_THROW(IO::FileRplStr(p, u"^", u"x"), eng::ArgumentError);
    EXPECT_THROW(IO::ReadFile(p), eng::ArgumentError);
  }
  EXPECT_THROW(IO::SetMetaLine(u"../meta.txt", u"a", u"a: b"), eng::ArgumentError);
  EXPECT_THROW(IO::CheckCrtDir(u"../made"), eng::ArgumentError);
  EXPECT_EQ(Read(root / "outside" / "kept.txt"), "kept");
  // The one entry is kept.txt; the links themselves lie in the project.
  EXPECT_EQ(std::distance(projecttest::fs::directory_iterator(root / "outside"), {}), 1) << "nothing written";
  EXPECT_FALSE(projecttest::fs::exists(root / "escape.txt"));
  EXPECT_FALSE(projecttest::fs::exists(root / "made"));
  // Inside, through a link that stays inside, is fine.
  projecttest::fs::create_directories("in");
  projecttest::fs::create_directory_symlink(project / "in", project / "inlink");
  IO::CrtFile(u"inlink/ok.txt", u"ok");
  EXPECT_EQ(Read("in/ok.txt"), "ok");
  EXPECT_EQ(IO::ReadFile(u"inlink/ok.txt"), u"ok");
  // An absolute path is accepted when it leads into the project.
  IO::CrtFile(U(project / "abs.txt"), u"ok");
  EXPECT_EQ(Read("abs.txt"), "ok");
}

TEST_F(IoTest, AWriteReplacesTheFileAndNeverGoesThroughAHardLink) {
  Write(root / "outside" / "shared.txt", "m_X: outside\n");
  // Both names now stand for one file. Writing in place would change the outside text as well,
  // whereas putting a new file under the project name leaves it alone.
  projecttest::fs::create_hard_link(root / "outside" / "shared.txt", project / "shared.txt");
  projecttest::fs::permissions("shared.txt", projecttest::fs::perms(0640));
  IO::SetMetaLine(u"shared.txt", u"m_X", u"m_X: inside");
  EXPECT_EQ(Read("shared.txt"), "m_X: inside\n");
  IO::FileRplStr(u"shared.txt", u"inside", u"again");
  IO::CrtFile(u"shared.txt", IO::ReadFile(u"shared.txt") + u"more\n");
  EXPECT_EQ(Read("shared.txt"), "m_X: again\nmore\n");
  EXPECT_EQ(Read(root / "outside" / "shared.txt"), "m_X: outside\n");
  EXPECT_EQ(projecttest::fs::status("shared.txt").permissions(), projecttest::fs::perms(0640)) << "its mode is kept";
  // The outside folder lies next to the project, so shared.txt is the only entry unless a
  // temporary file stays behind.
  EXPECT_EQ(std::distance(projecttest::fs::directory_iterator(project), {}), 1) << "nothing left beside it";
}

TEST_F(IoTest, ReplacesInFilesAndAlwaysRewritesThem) {
  Write("f.txt", "a1 b22 a3");
  // $1 puts the captured digit back, so a1 becomes <1>; b22 has no a before its digits and stays.
  IO::FileRplStr(u"f.txt", u"a(\\d)", u"<$1>");
  EXPECT_EQ(Read("f.txt"), "<1> b22 <3>");
  struct Case {
    const char* file;
    std::string before;  // "" with missing: no file
    bool missing;
    const char16_t* regex;
    std::string after;
  };
  // A missing file counts as empty text: x finds nothing and leaves an empty file, while ^ matches
  // at the start and yields "made".
  const std::vector<Case> cases{
      {"same.txt", "nothing to match", false, u"zzz", "nothing to match"},
      {"missing.txt", "", true, u"x", ""},
      {"made.txt", "", true, u"^", "made"},
      {"bom.txt", "\xEF\xBB\xBFkeep", false, u"zzz", "keep"},
      {"le.txt", std::string("\xFF\xFE" "k\0", 4), false, u"k", "made"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (!c.missing) {
      Write(c.file, c.before);
      Age(c.file);
    }
    IO::FileRplStr(eng::FromUtf8(c.file), c.regex, u"made");
    EXPECT_FALSE(Unwritten(c.file)) << "the file is always rewritten, even when nothing matched";
    EXPECT_EQ(Read(c.file), c.after) << "as UTF-8 without a byte-order mark";
  }
  EXPECT_THROW(IO::FileRplStr(u"nofolder/f.txt", u"^", u"x"), projecttest::fs::filesystem_error);
  EXPECT_FALSE(projecttest::fs::exists("nofolder"));
}

TEST_F(IoTest, MetaLines) {
  struct Case {
    std::string before, after;
  };
  // The new line is taken literally, so its $1 stays as text, unlike in FileRplStr. Carriage
  // returns survive, each matching line is replaced, and a name with a bare colon and no value
  // does not match.
  const std::vector<Case> cases{
      {"a: 1\nm_X.Y: old value\nb: 2\n", "a: 1\nm_X.Y: new $1\nb: 2\n"},
      {"\xEF\xBB\xBF" "a: 1\r\nm_X.Y: old\r\nb: 2\r\n", "a: 1\r\nm_X.Y: new $1\r\nb: 2\r\n"},
      {"m_X.Y: 1\nm_X.Y: 2", "m_X.Y: new $1\nm_X.Y: new $1"},
      // The name is a regular expression, taken without escaping: its dot matches any character.
      {"m_XzY: other\nm_XY: kept\n", "m_X.Y: new $1\nm_XY: kept\n"},
      {"m_X.Y:\n", "m_X.Y:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Write("ProjectSettings/s.asset", c.before);
    IO::SetMetaLine(u"ProjectSettings/s.asset", u"m_X.Y", u"m_X.Y: new $1");
    EXPECT_EQ(Read("ProjectSettings/s.asset"), c.after);
  }
  // The file still holds the last case, "m_X.Y:", which the pattern does not match.
  Age("ProjectSettings/s.asset");
  IO::SetMetaLine(u"ProjectSettings/s.asset", u"m_X.Y", u"m_X.Y:");
  EXPECT_FALSE(Unwritten("ProjectSettings/s.asset")) << "rewritten even when nothing matched";
  // A missing file is created, empty unless the pattern matches the empty text.
  IO::SetMetaLine(u"ProjectSettings/new.asset", u"m_X", u"m_X: 1");
  // SetMetaLine changes lines that exist and does not append a missing one.
  EXPECT_EQ(Read("ProjectSettings/new.asset"), "");
}

}  // namespace
