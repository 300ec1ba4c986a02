#pragma once
// Where a file path leads, found without creating or changing anything: the folder it names, made absolute with
// every link in it followed as the system follows them, and the last name in that folder, where a link is followed
// only when asked. A path into the folder of the program's own descriptors (/dev/stdout, /dev/fd/N,
// /proc/self/fd/N) is refused.
#include <filesystem>
#include <string>

namespace eng {

struct PathTarget {
  std::filesystem::path folder;  // absolute, without links, "." or ".."; missing folders kept as written
  std::string name;              // never empty, "." or ".."
  std::filesystem::path File() const { return folder / name; }
};

// Throws ArgumentError saying why when path names no file: empty, ending in a slash, "." or "..", a folder that is
// a file, links without end, or the program's own descriptors.
PathTarget ResolvePath(const std::filesystem::path& path, bool followLastLink);

// Whether file (links followed) is the program's standard input, output or error.
bool IsOwnStream(const std::filesystem::path& file);

}  // namespace eng
