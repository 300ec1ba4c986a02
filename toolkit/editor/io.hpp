#pragma once
// IO: the project's folders and the file tools of the editor. The folders are read anew from the working folder
// (the project folder in editor mode) at every call and end in "/". Texts are read whole, honouring a byte-order
// mark, and written whole as UTF-8 without one. Every file and folder is opened beneath the working folder's own
// descriptor, one name at a time (see project_paths.hpp): a path that leaves it (through "..", an absolute path
// elsewhere or a link) raises eng::ArgumentError before anything is read or written, and a folder swapped for a link
// during the run cannot lead outside either. A write makes a new file beside the old one and renames it over it, so
// a hard link to the old file keeps its text; a file the caller may not write is refused, and the new file keeps
// the old one's mode. Other file failures raise std::filesystem::filesystem_error.
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/text.hpp"

namespace Velmor::IO {

eng::String CurPath();
eng::String AssPath();
eng::String PsPath();
eng::String MainPath();
eng::String EditorPath();
eng::String OtherPath();
eng::String ToolsPath();

// Source files of the project and object templates carry these extensions.
inline constexpr std::u16string_view SrcExt = u".cs";
inline constexpr std::u16string_view PfExt = u".objtpl";

// The absolute target of a write that another part makes later by path (the engine's screenshot): the path must
// stay inside the working folder as far as its folders exist now.
std::filesystem::path WritablePath(std::u16string_view path);

// The existence tests answer false for a path that leads outside the working folder.
bool IsDirExists(std::u16string_view path);
// The immediate subfolders, path joined with each name, in name order. A missing folder fails.
std::vector<eng::String> GetDirs(std::u16string_view path);
void CrtDir(std::u16string_view path);
void CheckCrtDir(std::u16string_view path);
bool IsFileExists(std::u16string_view path);
// The files directly in the folder, in name order. A missing folder fails.
std::vector<eng::String> GetFiles(std::u16string_view path);
// The files of the whole tree whose extension (from the last dot of the name, dot included) is one of exts:
// a folder's own files first, then its subfolders', each in name order.
std::vector<eng::String> GetFiles(std::u16string_view path, const std::vector<eng::String>& exts);
// Creates or replaces the file; its folder must exist.
void CrtFile(std::u16string_view path, std::u16string_view data);
// "" when the file does not exist; a missing folder on the way, or any other read failure, fails.
eng::String ReadFile(std::u16string_view path);
// Every match of regex replaced by replace ("$n" a group), and the file always written again; a missing file
// reads as "", so it is created.
void FileRplStr(std::u16string_view path, std::u16string_view regex, std::u16string_view replace);
// Every line part that matches the pattern name (a regular expression), ":" and the rest of the line, in the file
// at path below CurPath, replaced by line (taken literally). Line breaks, CRLF included, stay as they were.
void SetMetaLine(std::u16string_view path, std::u16string_view name, std::u16string_view line);

}  // namespace Velmor::IO
