/*
 * Reads, writes and lists files and folders of the project. Paths go through Locate, which gives
 * an open folder and a last name, and the system calls then work on that name relative to the
 * folder without following a link there. Text is decoded by its byte-order mark on reading and
 * written as UTF-8 through a temporary file that is renamed into place. The queries, listings and
 * edits at the end are built from these few steps.
 */
#include "toolkit/editor/io.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/regex.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/editor/project_paths.hpp"

namespace Velmor::IO {

namespace fs = std::filesystem;

namespace {

eng::String Joined(std::u16string_view path, const std::string& name) {
  eng::String joined(path);
  if (!joined.empty() && joined.back() != u'/' && joined.back() != u'\\') joined += u'/';
  return joined + eng::FromUtf8(name);
}

// The kind (S_IFDIR, S_IFREG, ...) of what path names inside the project, a link followed within it; 0 when
// nothing is there or the path leads outside.
mode_t Kind(std::u16string_view path) {
  // Both kinds of error become 0, so IsDirExists and IsFileExists answer false for such a path
  // instead of throwing.
  try {
    const Spot spot = Locate(path, "look at");
    struct stat st {};
    // The mask strips the permission bits, leaving a value that can be compared with S_IFDIR or
    // S_IFREG directly.
    return ::fstatat(spot.folder.Get(), spot.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? st.st_mode & S_IFMT : 0;
  } catch (const eng::ArgumentError&) {
    return 0;
  } catch (const fs::filesystem_error&) {
    return 0;
  }
}

// The names of the folder's subfolders (dirs) or files, links followed within the project, in name order.
std::vector<std::string> Entries(std::u16string_view path, bool dirs) {
  const Spot spot = Locate(path, "list");
  Fd folder(::openat(spot.folder.Get(), spot.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder) {
    if (errno == ENOENT || errno == ENOTDIR) Fail("no such folder", path, std::errc::no_such_file_or_directory);
    FailErrno("cannot list", path);
  }
  DIR* listing = ::fdopendir(folder.Get());
  if (!listing) FailErrno("cannot list", path);
  // Release must follow the null test: when fdopendir fails it does not take the descriptor over,
  // and folder still has to close it.
  folder.Release();  // closed with the listing
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    // The kind is asked for by path, so a link counts as what it leads to; sockets, pipes and
    // links leading outside match neither kind and are left out.
    if (name != "." && name != ".." && Kind(Joined(path, name)) == (dirs ? S_IFDIR : S_IFREG)) names.push_back(name);
  }
  ::closedir(listing);
  // readdir promises no order, so the names are sorted by their bytes to make listings repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// The text of bytes, by their byte-order mark: UTF-8 without one.
eng::String Decode(const std::string& bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return eng::FromUtf8(std::string_view(bytes).substr(3));
  const bool le = bytes.starts_with("\xFF\xFE");
  if (!le && !bytes.starts_with("\xFE\xFF")) return eng::FromUtf8(bytes);
  eng::String text;
  // Starts after the 2-byte mark and joins bytes in pairs; an odd last byte is dropped. FF FE 41
  // 00 and FE FF 00 41 both give the letter A.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto lo = static_cast<unsigned char>(bytes[le ? i : i + 1]);
    const auto hi = static_cast<unsigned char>(bytes[le ? i + 1 : i]);
    text += static_cast<char16_t>(lo | (hi << 8));
  }
  return text;
}

// Writes all of bytes to fd.
bool WriteAll(int fd, const std::string& bytes) {
  // write may take only part of the data, so the loop goes on from done; an interrupted call is
  // simply repeated. Empty bytes succeed without a call.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The bytes written to a new file beside the one at path, made exclusively so that no existing file or link is
// written through, which then replaces it inside the same folder. A file the caller may not write is refused, as a
// plain write would be; the new file keeps the old one's mode.
void Write(std::u16string_view path, const std::string& bytes) {
  const Spot spot = Locate(path, "write");
  const int at = spot.folder.Get();
  struct stat old {};
  const bool exists = ::fstatat(at, spot.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) FailErrno("cannot write", path);
  if (exists && S_ISDIR(old.st_mode)) Fail("a folder, not a file", path, std::errc::is_a_directory);
  if (exists && S_ISLNK(old.st_mode))
    Fail("it became a link while written", path, std::errc::too_many_symbolic_link_levels);
  // Renaming over a file needs rights to the folder only, so the right to write the file itself
  // has to be asked for separately.
  if (exists && ::faccessat(at, spot.name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
    FailErrno("may not write", path);
  std::string made;
  Fd out;
  // For a.txt the names tried are .a.txt.0.new, .a.txt.1.new and so on up to 99. Only a name
  // already taken moves on to the next; another error ends the search and is reported.
  for (int n = 0; n < 100 && !out; ++n) {
    made = "." + spot.name + "." + std::to_string(n) + ".new";
    out = Fd(::openat(at, made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!out && errno != EEXIST) break;
  }
  if (!out) FailErrno("cannot write", path);
  // The mode given to openat is cut by the process's umask, so an existing file's permissions are
  // set again explicitly.
  bool done = WriteAll(out.Get(), bytes) && (!exists || ::fchmod(out.Get(), old.st_mode & 07777) == 0);
  // Close stands first so that it runs even after a failed write, and its own failure counts,
  // since some write errors appear only then.
  done = out.Close() && done;
  if (!done || ::renameat(at, made.c_str(), at, spot.name.c_str()) != 0) {
    // The error is saved first because unlinkat may overwrite errno; EIO stands in when none was
    // set.
    const int error = errno != 0 ? errno : EIO;
    ::unlinkat(at, made.c_str(), 0);
    errno = error;
    FailErrno("cannot write", path);
  }
}

}  // namespace

fs::path WritablePath(std::u16string_view path) {
  return fs::current_path() / Locate(path, "write", Missing::Stop).inside;
}

// Ends in a slash, which the fixed folders below rely on when they append their parts.
eng::String CurPath() { return eng::FromUtf8(fs::current_path().generic_string()) + u"/"; }
eng::String AssPath() { return CurPath() + u"Assets/"; }
eng::String PsPath() { return CurPath() + u"ProjectSettings/"; }
eng::String MainPath() { return CurPath() + u"Assets/Main/"; }
eng::String EditorPath() { return CurPath() + u"Assets/Main/Scripts/Other/Editor/"; }
eng::String OtherPath() { return CurPath() + u"Assets/Main/Scripts/Other/Other/"; }
eng::String ToolsPath() { return CurPath() + u"Assets/Main/Scripts/Other/Tools/"; }

bool IsDirExists(std::u16string_view path) { return Kind(path) == S_IFDIR; }

std::vector<eng::String> GetDirs(std::u16string_view path) {
  std::vector<eng::String> dirs;
  // The names are joined to path as it was given, so a relative path yields relative results.
  for (const std::string& name : Entries(path, true)) dirs.push_back(Joined(path, name));
  return dirs;
}

void CrtDir(std::u16string_view path) {
  const Spot spot = Locate(path, "write", Missing::Create);
  if (::mkdirat(spot.folder.Get(), spot.name.c_str(), 0777) == 0) return;
  // Creating first and looking afterwards means a folder that is already there, or that another
  // process makes meanwhile, counts as success.
  if (errno != EEXIST) FailErrno("cannot create the folder", path);
  struct stat st {};
  if (::fstatat(spot.folder.Get(), spot.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
    Fail("a file where the folder goes", path, std::errc::file_exists);
}

void CheckCrtDir(std::u16string_view path) {
  if (!IsDirExists(path)) CrtDir(path);
}

bool IsFileExists(std::u16string_view path) { return Kind(path) == S_IFREG; }

std::vector<eng::String> GetFiles(std::u16string_view path) {
  std::vector<eng::String> files;
  for (const std::string& name : Entries(path, false)) files.push_back(Joined(path, name));
  return files;
}

std::vector<eng::String> GetFiles(std::u16string_view path, const std::vector<eng::String>& exts) {
  std::vector<eng::String> files;
  for (const eng::String& file : GetFiles(path)) {
    const std::size_t dot = file.find_last_of(u'.');
    const std::size_t slash = file.find_last_of(u"/\\");
    // The extension includes its dot, so exts must hold entries such as .png, in the same case. A
    // dot before the last slash belongs to a folder name: a.b/c has the empty extension.
    const eng::String ext = dot == eng::String::npos || (slash != eng::String::npos && dot < slash)
                                ? eng::String()
                                : file.substr(dot);
    if (std::find(exts.begin(), exts.end(), ext) != exts.end()) files.push_back(file);
  }
  // The folder's own matches come first, then those of each subfolder in name order, searched the
  // same way.
  for (const eng::String& dir : GetDirs(path)) {
    auto below = GetFiles(dir, exts);
    files.insert(files.end(), below.begin(), below.end());
  }
  return files;
}

void CrtFile(std::u16string_view path, std::u16string_view data) { Write(path, eng::ToUtf8(data)); }

eng::String ReadFile(std::u16string_view path) {
  const Spot spot = Locate(path, "read");
  // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the checks below then
  // refuse whatever is not a plain file.
  Fd in(::openat(spot.folder.Get(), spot.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!in && errno == ENOENT) return {};
  if (!in) FailErrno("cannot read", path);
  struct stat st {};
  // The check uses the open descriptor, so it describes the very file that is read, even if the
  // name is replaced meanwhile.
  if (::fstat(in.Get(), &st) != 0) FailErrno("cannot read", path);
  if (S_ISDIR(st.st_mode)) Fail("a folder, not a file", path, std::errc::is_a_directory);
  if (!S_ISREG(st.st_mode)) Fail("not a plain file", path, std::errc::invalid_argument);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailErrno("cannot read", path);
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return Decode(bytes);
}

void FileRplStr(std::u16string_view path, std::u16string_view regex, std::u16string_view replace) {
  // The result is written back even when nothing matched. A missing file is read as the empty
  // text, and a UTF-16 file comes back as UTF-8 without a mark.
  CrtFile(path, Rgx::Rpl(ReadFile(path), regex, replace));
}

void SetMetaLine(std::u16string_view path, std::u16string_view name, std::u16string_view line) {
  // The pattern needs at least one character after the colon, so a name with nothing behind it is
  // not matched. Each $ in line is doubled because a single one can start a group reference in a
  // replacement.
  FileRplStr(CurPath() + eng::String(path), eng::String(name) + u":.+", ExtStr::Rpl(line, u"$", u"$$"));
}

}  // namespace Velmor::IO
