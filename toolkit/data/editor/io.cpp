/*
 * Gives editor code file access with UTF-16 paths and texts on top of std::filesystem. Writes and
 * folder creation first resolve their path through WritablePath, and ReadFile through the same
 * InsideProject check. CrtFile ends in Write, which fills a new file and renames it over the old
 * one, while ReadFile decodes by byte-order mark; FileRplStr and SetMetaLine chain the two around
 * a regex replacement. Refused paths raise eng::ArgumentError and failed file operations
 * fs::filesystem_error.
 */
#include "toolkit/data/editor/io.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/regex.hpp"
#include "toolkit/data/string_ops.hpp"

namespace Velmor::IO {

namespace fs = std::filesystem;

namespace {

fs::path Path(std::u16string_view path) { return fs::path(eng::ToUtf8(path)); }

[[noreturn]] void Fail(std::string_view what, std::u16string_view path, std::errc code) {
  throw fs::filesystem_error("IO: " + std::string(what), Path(path), std::make_error_code(code));
}

// Keeps the caller's spelling of path and adds a slash only where neither separator ends it: "a"
// and "a/" both give "a/b" for b.
eng::String Joined(std::u16string_view path, const fs::path& name) {
  eng::String joined(path);
  if (!joined.empty() && joined.back() != u'/' && joined.back() != u'\\') joined += u'/';
  return joined + eng::FromUtf8(name.string());
}

std::vector<fs::path> Entries(std::u16string_view path, bool dirs) {
  if (!IsDirExists(path)) Fail("no such folder", path, std::errc::no_such_file_or_directory);
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(Path(path)))
    if (dirs ? entry.is_directory() : entry.is_regular_file()) names.push_back(entry.path().filename());
  // directory_iterator promises no order, so sorting is what makes the listings repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// The absolute target of path, which must resolve inside the working folder; verb names the refused use.
fs::path InsideProject(std::u16string_view path, std::string_view verb) {
  const fs::path root = fs::canonical(fs::current_path());
  // An absolute path replaces the working folder in this join, so it reaches the checks below
  // unchanged.
  const fs::path target = (fs::current_path() / Path(path)).lexically_normal();
  // A link that leads nowhere would be followed without weakly_canonical seeing through it.
  fs::path prefix;
  for (const fs::path& part : target) {
    prefix /= part;
    if (fs::is_symlink(fs::symlink_status(prefix)) && !fs::exists(prefix))
      throw eng::ArgumentError("IO: refused to " + std::string(verb) + " " + eng::ToUtf8(path) +
                               ": it goes through a broken link");
  }
  // weakly_canonical resolves the links in the part that exists and keeps the rest, so a file
  // still to be created can be checked too.
  const fs::path resolved = fs::weakly_canonical(target);
  // Compares whole path components, not characters: with root /a/proj, /a/proj/x uses up root and
  // passes, while /a/project stops at the second name and is refused.
  const auto [r, t] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  if (r != root.end())
    throw eng::ArgumentError("IO: refused to " + std::string(verb) + " " + eng::ToUtf8(path) +
                             ": it lies outside the project folder " + root.string());
  return resolved;
}

// The text of bytes, by their byte-order mark: UTF-8 without one.
eng::String Decode(const std::string& bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return eng::FromUtf8(std::string_view(bytes).substr(3));
  const bool le = bytes.starts_with("\xFF\xFE");
  if (!le && !bytes.starts_with("\xFE\xFF")) return eng::FromUtf8(bytes);
  eng::String text;
  // Starts past the two mark bytes; an odd last byte is dropped. FF FE 41 00 gives lo 0x41 and hi
  // 0, the letter A.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // Without the unsigned cast a byte from 0x80 up could be sign-extended and spoil the other
    // half of the unit.
    const auto lo = static_cast<unsigned char>(bytes[le ? i : i + 1]);
    const auto hi = static_cast<unsigned char>(bytes[le ? i + 1 : i]);
    text += static_cast<char16_t>(lo | (hi << 8));
  }
  return text;
}

// A new file beside target, made exclusively, so that no existing file or link is written through.
std::FILE* OpenBeside(const fs::path& target, fs::path& made) {
  for (int n = 0; n < 100; ++n) {
    made = target.parent_path() / ("." + target.filename().string() + "." + std::to_string(n) + ".new");
    // The x mode makes fopen fail on an existing name. Only that failure tries the next number,
    // from .a.txt.0.new up to .a.txt.99.new; other errors end the search.
    if (std::FILE* file = std::fopen(made.c_str(), "wbx")) return file;
    if (errno != EEXIST) break;
  }
  return nullptr;
}

// The bytes written to a new file that then replaces the one at path, whose mode it keeps.
void Write(std::u16string_view path, const std::string& bytes) {
  const fs::path file = WritablePath(path);
  if (!fs::is_directory(file.parent_path())) Fail("no such folder", path, std::errc::no_such_file_or_directory);
  if (fs::is_directory(file)) Fail("a folder, not a file", path, std::errc::is_a_directory);
  fs::path made;
  std::FILE* out = OpenBeside(file, made);
  if (!out) Fail("cannot write", path, std::errc::permission_denied);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // fclose flushes the buffer, so a full disk may show only here. It runs even after a short
  // write, which keeps the handle from leaking.
  const bool closed = std::fclose(out) == 0;
  std::error_code error;
  // The mode is copied before the rename, so the file never appears at its final name with another
  // one. A file that did not exist keeps the mode it was created with.
  if (written && closed && fs::exists(file)) fs::permissions(made, fs::status(file).permissions(), error);
  if (written && closed && !error) fs::rename(made, file, error);
  // On failure the old file is still in place, since only a successful rename replaces it; just
  // the new file has to go.
  if (!written || !closed || error) {
    fs::remove(made);
    Fail("cannot write", path, std::errc::io_error);
  }
}

}  // namespace

fs::path WritablePath(std::u16string_view path) { return InsideProject(path, "write"); }

// Ends in a slash, which the paths below rely on when they append to it. The working folder is
// asked for on each call.
eng::String CurPath() { return eng::FromUtf8(fs::current_path().generic_string()) + u"/"; }
eng::String AssPath() { return CurPath() + u"Assets/"; }
eng::String PsPath() { return CurPath() + u"ProjectSettings/"; }
eng::String MainPath() { return CurPath() + u"Assets/Main/"; }
eng::String EditorPath() { return CurPath() + u"Assets/Main/Scripts/Other/Editor/"; }
eng::String OtherPath() { return CurPath() + u"Assets/Main/Scripts/Other/Other/"; }
eng::String ToolsPath() { return CurPath() + u"Assets/Main/Scripts/Other/Tools/"; }

bool IsDirExists(std::u16string_view path) { return fs::is_directory(Path(path)); }

std::vector<eng::String> GetDirs(std::u16string_view path) {
  std::vector<eng::String> dirs;
  for (const fs::path& name : Entries(path, true)) dirs.push_back(Joined(path, name));
  return dirs;
}

// Creates missing parents as well; a folder that already exists is no error.
void CrtDir(std::u16string_view path) { fs::create_directories(WritablePath(path)); }

void CheckCrtDir(std::u16string_view path) {
  if (!IsDirExists(path)) CrtDir(path);
}

bool IsFileExists(std::u16string_view path) { return fs::is_regular_file(Path(path)); }

std::vector<eng::String> GetFiles(std::u16string_view path) {
  std::vector<eng::String> files;
  for (const fs::path& name : Entries(path, false)) files.push_back(Joined(path, name));
  return files;
}

// Searches the folder and everything below it: its own matching files first, then each subfolder
// in name order. Extensions are compared with their dot and by exact case, so ".cs" does not match
// "A.CS".
std::vector<eng::String> GetFiles(std::u16string_view path, const std::vector<eng::String>& exts) {
  std::vector<eng::String> files;
  for (const eng::String& file : GetFiles(path)) {
    const std::size_t dot = file.find_last_of(u'.');
    const std::size_t slash = file.find_last_of(u"/\\");
    // A dot before the last slash belongs to a folder: "a.b/readme" has the empty extension, which
    // matches only if exts holds an empty text. "x.tar.gz" gives ".gz".
    const eng::String ext = dot == eng::String::npos || (slash != eng::String::npos && dot < slash)
                                ? eng::String()
                                : file.substr(dot);
    if (std::find(exts.begin(), exts.end(), ext) != exts.end()) files.push_back(file);
  }
  for (const eng::String& dir : GetDirs(path)) {
    auto below = GetFiles(dir, exts);
    files.insert(files.end(), below.begin(), below.end());
  }
  return files;
}

// Replaces an existing file; the folder must already exist.
void CrtFile(std::u16string_view path, std::u16string_view data) { Write(path, eng::ToUtf8(data)); }

// A missing file reads as empty text, but a missing folder raises, so callers cannot tell an
// absent file from an empty one.
eng::String ReadFile(std::u16string_view path) {
  const fs::path file = InsideProject(path, "read");
  if (!fs::is_directory(file.parent_path())) Fail("no such folder", path, std::errc::no_such_file_or_directory);
  if (!fs::exists(file)) return {};
  if (fs::is_directory(file)) Fail("a folder, not a file", path, std::errc::is_a_directory);
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) Fail("cannot read", path, std::errc::io_error);
  return Decode(bytes);
}

// Writes the file back even when nothing matched, as UTF-8 whatever encoding was read.
void FileRplStr(std::u16string_view path, std::u16string_view regex, std::u16string_view replace) {
  CrtFile(path, Rgx::Rpl(ReadFile(path), regex, replace));
}

// path is relative to the working folder. The match covers name, the colon and the rest of that
// line, so line must carry the name itself: "guid" with "guid: 5". Dollars are doubled because a
// replacement text would otherwise read them as group references.
void SetMetaLine(std::u16string_view path, std::u16string_view name, std::u16string_view line) {
  FileRplStr(CurPath() + eng::String(path), eng::String(name) + u":.+", ExtStr::Rpl(line, u"$", u"$$"));
}

}  // namespace Velmor::IO
