/*
 * Runs the editor's file helpers on a real folder tree and checks contents, listings, error kinds
 * and file modes. The fixture makes project the working folder, so relative names start there,
 * while its parent root holds what must stay untouched. Reads and writes that would leave the
 * project, by dots, absolute names or links, must fail with ArgumentError, whereas trouble such as
 * a missing parent folder shows as filesystem_error. The permission test does its writes in a
 * forked child without privileges, because root may write files whose mode forbids it.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "tests/toolkit/editor/project_folder.hpp"
#include "toolkit/editor/io.hpp"

namespace {

using namespace Velmor;
using projecttest::fs::path;

class IoTest : public projecttest::ProjectFolder {};

// Turns a path into an engine string with forward slashes, the form in which the expected paths
// are written.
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
  // Moving the working folder halfway through shows that the paths are worked out on each call and
  // not kept from the first one.
  projecttest::fs::current_path(root / "other");
  // The system reports the working folder with links resolved, and the temporary folder may lie
  // behind one, hence canonical.
  EXPECT_EQ(IO::ToolsPath(), U(projecttest::fs::canonical(root / "other")) + u"/Assets/Main/Scripts/Other/Tools/");
}

TEST_F(IoTest, ReadsWholeTextsAndHonoursAByteOrderMark) {
  Write("a.txt", "h\xC3\xA9!");
  Write("bom.txt", "\xEF\xBB\xBFx\r\ny");
  // The literal is split because the A would otherwise be read as another hex digit of the escape
  // before it. The length of 6 keeps the zero byte, at which a plain C string would end.
  Write("le.txt", std::string("\xFF\xFE" "A\0\x16\x04", 6));
  EXPECT_EQ(IO::ReadFile(u"a.txt"), u"h\u00E9!");
  EXPECT_EQ(IO::ReadFile(u"bom.txt"), u"x\r\ny");
  EXPECT_EQ(IO::ReadFile(u"le.txt"), u"A\u0416");
  // A missing file in an existing folder reads as empty text; only a missing folder is an error.
  EXPECT_EQ(IO::ReadFile(u"missing.txt"), u"");
  EXPECT_THROW(IO::ReadFile(u"nofolder/missing.txt"), projecttest::fs::filesystem_error);
}

TEST_F(IoTest, CreatesFilesAndFolders) {
  IO::CheckCrtDir(u"a/b/c");
  EXPECT_TRUE(IO::IsDirExists(u"a/b/c"));
  // Repeated on purpose: a folder that already exists must not be an error.
  IO::CheckCrtDir(u"a/b/c");
  IO::CrtFile(u"a/b/c/f.txt", u"\u00E9\n");
  EXPECT_EQ(Read("a/b/c/f.txt"), "\xC3\xA9\n") << "UTF-8 without a byte-order mark";
  // One byte over the earlier three, so any tail left from the old content would show in the next
  // read.
  IO::CrtFile(u"a/b/c/f.txt", u"x");
  EXPECT_EQ(Read("a/b/c/f.txt"), "x");
  EXPECT_TRUE(IO::IsFileExists(u"a/b/c/f.txt"));
  EXPECT_FALSE(IO::IsFileExists(u"a/b/c"));
  // Parent folders are not made along with the file, so callers need CheckCrtDir first.
  EXPECT_THROW(IO::CrtFile(u"none/f.txt", u"x"), projecttest::fs::filesystem_error);
  EXPECT_FALSE(IO::IsDirExists(u"none"));
}

TEST_F(IoTest, ListsFoldersAndFiles) {
  for (const char* file : {"t/b.cs", "t/a.txt", "t/x/deep/y.cs", "t/x/deep/y.cs.meta", "t/x/z.cs", "t/w/v.CS"})
    Write(file, "");
  projecttest::fs::create_directories("t/empty");
  // Only direct subfolders are listed, sorted by name, an empty one included.
  EXPECT_EQ(IO::GetDirs(u"t"), (std::vector<eng::String>{u"t/empty", u"t/w", u"t/x"}));
  // Without extensions the search stays in the folder itself, and the trailing slash must not be
  // doubled in the results.
  EXPECT_EQ(IO::GetFiles(u"t/"), (std::vector<eng::String>{u"t/a.txt", u"t/b.cs"}));
  // With extensions the search goes down the tree, a folder's own files before those of its
  // subfolders: x/z.cs precedes x/deep/y.cs. Case counts, so v.CS is left out, and y.cs.meta does
  // not end in .cs.
  EXPECT_EQ(IO::GetFiles(u"t", {u".cs"}), (std::vector<eng::String>{u"t/b.cs", u"t/x/z.cs", u"t/x/deep/y.cs"}));
  // The order follows the folders and not the list of extensions: the .CS file in w comes before
  // the .meta file in x, although .meta is given first.
  EXPECT_EQ(IO::GetFiles(u"t", {u".meta", u".CS"}), (std::vector<eng::String>{u"t/w/v.CS", u"t/x/deep/y.cs.meta"}));
  EXPECT_THROW(IO::GetDirs(u"none"), projecttest::fs::filesystem_error);
  EXPECT_THROW(IO::GetFiles(u"none"), projecttest::fs::filesystem_error);
  EXPECT_THROW(IO::GetFiles(u"none", {u".cs"}), projecttest::fs::filesystem_error);
}

TEST_F(IoTest, ReadsAndWritesOutsideTheProjectAreRefused) {
  projecttest::fs::create_directories(root / "outside");
  projecttest::fs::create_directory_symlink(root / "outside", project / "link");
  // The target does not exist yet, so a plain open for writing would follow the link and create
  // the file outside.
  projecttest::fs::create_symlink(root / "outside" / "dead.txt", project / "dead.txt");
  Write(root / "outside" / "kept.txt", "kept");
  projecttest::fs::create_symlink(root / "outside" / "kept.txt", project / "kept.txt");
  // One entry for each way out: dots at the start, dots after a folder name, an absolute path, a
  // folder link, a dangling file link and a link to an existing file.
  const std::vector<eng::String> refused{u"../escape.txt", u"a/../../escape.txt", U(root / "outside" / "abs.txt"),
                                         u"link/through.txt", u"dead.txt", u"kept.txt"};
  for (const eng::String& p : refused) {
    SCOPED_TRACE(eng::ToUtf8(p));
    EXPECT_THROW(IO::CrtFile(p, u"x"), eng::ArgumentError);
    EXPECT_THROW(IO::CrtDir(p + u"/d"), eng::ArgumentError);
    EXPECT_THROW(IO::FileRplStr(p, u"^", u"x"), eng::ArgumentError);
    EXPECT_THROW(IO::ReadFile(p), eng::ArgumentError);
  }
  EXPECT_THROW(IO::SetMetaLine(u"../meta.txt", u"a", u"a: b"), eng::ArgumentError);
  EXPECT_THROW(IO::CheckCrtDir(u"../made"), eng::ArgumentError);
  EXPECT_EQ(Read(root / "outside" / "kept.txt"), "kept");
  // The one entry is kept.txt; abs.txt, through.txt or dead.txt would raise the count.
  EXPECT_EQ(std::distance(projecttest::fs::directory_iterator(root / "outside"), {}), 1) << "nothing written";
  EXPECT_FALSE(projecttest::fs::exists(root / "escape.txt"));
  EXPECT_FALSE(projecttest::fs::exists(root / "made"));
  // Inside, through a link that stays inside, is fine.
  projecttest::fs::create_directories("in");
  projecttest::fs::create_directory_symlink(project / "in", project / "inlink");
  IO::CrtFile(u"inlink/ok.txt", u"ok");
  EXPECT_EQ(Read("in/ok.txt"), "ok");
  EXPECT_EQ(IO::ReadFile(u"inlink/ok.txt"), u"ok");
  // An absolute path is accepted when it lies inside the project.
  IO::CrtFile(U(project / "abs.txt"), u"ok");
  EXPECT_EQ(Read("abs.txt"), "ok");
}

TEST_F(IoTest, LinksAreFollowedOnlyWithinTheProject) {
  projecttest::fs::create_directories("a/b");
  Write("a/b/f.txt", "f");
  projecttest::fs::create_directory_symlink("b", "a/rel");        // relative, inside
  // A link's target is read from the folder that holds the link. So a/via goes up to the project,
  // then to a/rel and on to a/b, and last.txt ends at a/b/f.txt after three links.
  projecttest::fs::create_directory_symlink("../a/rel", "a/via");  // through another link
  projecttest::fs::create_symlink("a/via/f.txt", "last.txt");     // the last name a link
  EXPECT_EQ(IO::ReadFile(u"a/via/f.txt"), u"f");
  EXPECT_EQ(IO::ReadFile(u"last.txt"), u"f");
  IO::CrtFile(u"last.txt", u"g");
  EXPECT_EQ(Read("a/b/f.txt"), "g") << "written where the link leads";
  // The write must replace the file at the end of the chain, not the link it was addressed by.
  EXPECT_TRUE(projecttest::fs::is_symlink("last.txt"));
  // Results carry the path that was asked for, not the resolved a/b.
  EXPECT_EQ(IO::GetFiles(u"a/via"), (std::vector<eng::String>{u"a/via/f.txt"}));
  EXPECT_EQ(IO::GetDirs(u"a"), (std::vector<eng::String>{u"a/b", u"a/rel", u"a/via"}));

  projecttest::fs::create_directory_symlink("..", "a/b/up");      // inside: to a
  // From a, the first step up reaches the project and the second reaches root. The link in a/b/up
  // takes one step from a/b and so stays inside.
  projecttest::fs::create_directory_symlink("../..", "a/out");    // relative, out of the project
  projecttest::fs::create_directory_symlink(root, "a/b/abs");     // absolute, out of the project
  for (const eng::String link : {u"a/out", u"a/b/abs"}) {
    SCOPED_TRACE(eng::ToUtf8(link));
    EXPECT_THROW(IO::ReadFile(link + u"/x.txt"), eng::ArgumentError);
    EXPECT_THROW(IO::CrtFile(link + u"/x.txt", u"x"), eng::ArgumentError);
    // The folder behind the link does exist, yet the query answers false where reads and writes
    // throw.
    EXPECT_FALSE(IO::IsDirExists(link));
  }
  EXPECT_EQ(IO::GetDirs(u"a/b"), (std::vector<eng::String>{u"a/b/up"})) << "only what stays inside is listed";
  EXPECT_FALSE(projecttest::fs::exists(root / "x.txt"));

  // A link to itself never resolves, so following links must end with an error and not run on.
  projecttest::fs::create_symlink("loop", "loop");
  struct Case {
    const char16_t* path;
    std::errc code;
  };
  for (const Case& c : {Case{u"loop/x.txt", std::errc::too_many_symbolic_link_levels},
                        Case{u"a/b/f.txt/x.txt", std::errc::not_a_directory}}) {
    SCOPED_TRACE(eng::ToUtf8(c.path));
    try {
      IO::CrtFile(c.path, u"x");
      // Reached only if the write was accepted. The try block is there because the error's code is
      // compared, not just its type.
      ADD_FAILURE() << "written";
    } catch (const projecttest::fs::filesystem_error& error) {
      EXPECT_EQ(error.code(), std::make_error_code(c.code));
    }
  }
}

// Runs check in a child process as an unprivileged user: the tests' own, or nobody when they run as root. Its
// exit code: 0 when check held; -1 when privileges cannot be dropped.
int AsUnprivileged(const std::function<int()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    // Groups and group id go first, because after setuid the process no longer has the right to
    // change them. Exit code 100 is kept for a failed drop, so check must not return it.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    // This value stands when check throws, so an unexpected exception still counts as a failure.
    int failed = 99;
    try {
      failed = check();
    } catch (...) {
    }
    // Leaves at once, because a child returning into the test would run the fixture's TearDown and
    // remove the folder under the parent.
    _exit(failed);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal gives 128 plus its number, so signal 9 becomes 137 and cannot pass
  // for success.
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return code == 100 ? -1 : code;
}

TEST_F(IoTest, AFileThatMayNotBeWrittenIsRefused) {
  Write("ro.txt", "kept");
  Write("rw.txt", "old");
  projecttest::fs::permissions("ro.txt", projecttest::fs::perms(0400));
  projecttest::fs::permissions("rw.txt", projecttest::fs::perms(0600));
  // Under root the child runs as user 65534 and needs to own the folder and both files. It could
  // then replace ro.txt through the folder, so the refusal has to come from the file's own mode.
  if (geteuid() == 0) {
    for (const path& p : {project, project / "ro.txt", project / "rw.txt"})
      ASSERT_EQ(chown(p.c_str(), 65534, 65534), 0);
  }
  const int failed = AsUnprivileged([] {
    // Each step's number when it fails.
    const auto refused = [](const std::function<void()>& write) {
      try {
        write();
      } catch (const projecttest::fs::filesystem_error& error) {
        // Only permission_denied counts as a refusal; another file system error makes the step
        // fail.
        return error.code() == std::errc::permission_denied;
      }
      return false;
    };
    if (!refused([] { IO::FileRplStr(u"ro.txt", u"kept", u"x"); })) return 1;
    if (!refused([] { IO::CrtFile(u"ro.txt", u"x"); })) return 2;
    if (!refused([] { IO::SetMetaLine(u"ro.txt", u"kept", u"x: y"); })) return 3;
    // The writable file must still change, which shows that the refusals above do not come from a
    // child that can write nothing at all.
    IO::FileRplStr(u"rw.txt", u"old", u"new");
    return IO::ReadFile(u"rw.txt") == u"new" ? 0 : 4;
  });
  if (failed == -1) GTEST_SKIP() << "the tests cannot drop their privileges";
  EXPECT_EQ(failed, 0) << "the step that failed";
  EXPECT_EQ(Read("ro.txt"), "kept");
  EXPECT_EQ(projecttest::fs::status("ro.txt").permissions(), projecttest::fs::perms(0400));
  EXPECT_EQ(projecttest::fs::status("rw.txt").permissions(), projecttest::fs::perms(0600));
  // The two entries are ro.txt and rw.txt; a temporary file left by a refused or finished write
  // would make three.
  EXPECT_EQ(std::distance(projecttest::fs::directory_iterator(project), {}), 2) << "nothing left beside them";
  if (geteuid() == 0) {
    // Root keeps its usual right to write any file, and the file its mode.
    IO::FileRplStr(u"ro.txt", u"kept", u"root");
    EXPECT_EQ(Read("ro.txt"), "root");
    EXPECT_EQ(projecttest::fs::status("ro.txt").permissions(), projecttest::fs::perms(0400));
  }
}

TEST_F(IoTest, AWriteReplacesTheFileAndNeverGoesThroughAHardLink) {
  Write(root / "outside" / "shared.txt", "m_X: outside\n");
  // Both names now stand for the same file, and no path check can tell that one lies outside.
  // Writing in place would change the outside text too, so the write has to put a new file under
  // the inside name.
  projecttest::fs::create_hard_link(root / "outside" / "shared.txt", project / "shared.txt");
  // Set before the first write, so the new file has to take over a mode that differs from the
  // usual default.
  projecttest::fs::permissions("shared.txt", projecttest::fs::perms(0640));
  IO::SetMetaLine(u"shared.txt", u"m_X", u"m_X: inside");
  EXPECT_EQ(Read("shared.txt"), "m_X: inside\n");
  IO::FileRplStr(u"shared.txt", u"inside", u"again");
  // Reads the current text and writes it back one line longer, so the third helper also meets a
  // file that was already replaced.
  IO::CrtFile(u"shared.txt", IO::ReadFile(u"shared.txt") + u"more\n");
  EXPECT_EQ(Read("shared.txt"), "m_X: again\nmore\n");
  EXPECT_EQ(Read(root / "outside" / "shared.txt"), "m_X: outside\n");
  EXPECT_EQ(projecttest::fs::status("shared.txt").permissions(), projecttest::fs::perms(0640)) << "its mode is kept";
  EXPECT_EQ(std::distance(projecttest::fs::directory_iterator(project), {}), 1) << "nothing left beside it";
}

TEST_F(IoTest, ReplacesInFilesAndAlwaysRewritesThem) {
  Write("f.txt", "a1 b22 a3");
  // The group holds the digit, so a1 becomes <1> and a3 becomes <3>, while b22 has no a before its
  // digits and stays.
  IO::FileRplStr(u"f.txt", u"a(\\d)", u"<$1>");
  EXPECT_EQ(Read("f.txt"), "<1> b22 <3>");
  struct Case {
    const char* file;
    std::string before;  // "" with missing: no file
    bool missing;
    const char16_t* regex;
    std::string after;
  };
  // A missing file counts as empty text: x finds nothing there and leaves an empty file, while ^
  // matches and yields the replacement. The last two rows show that a byte-order mark is dropped
  // and UTF-16 becomes UTF-8, with or without a match.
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
      // Sets the time back an hour; Unwritten looks for anything older than half an hour, so a
      // rewrite with equal content still shows.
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
  // The $1 must arrive as plain text, unlike in FileRplStr, where it stands for a group. Every
  // matching line is replaced, with its own line end kept, even a last line without one. In the
  // fourth row m_XY has no character for the dot to match, and in the last row nothing follows the
  // colon, so both lines stay.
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
  // The last case left a line without a value, which the pattern does not match, so only the file
  // time can show the rewrite.
  Age("ProjectSettings/s.asset");
  IO::SetMetaLine(u"ProjectSettings/s.asset", u"m_X.Y", u"m_X.Y:");
  EXPECT_FALSE(Unwritten("ProjectSettings/s.asset")) << "rewritten even when nothing matched";
  // A missing file is created, empty unless the pattern matches the empty text.
  IO::SetMetaLine(u"ProjectSettings/new.asset", u"m_X", u"m_X: 1");
  EXPECT_EQ(Read("ProjectSettings/new.asset"), "");
}

}  // namespace
