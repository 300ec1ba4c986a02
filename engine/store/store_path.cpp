#include "engine/store/store_path.hpp"

#include <limits.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <string_view>

#include "engine/errors/error_kinds.hpp"
#include "engine/store/store_error.hpp"
#include "engine/store/store_reason.hpp"

namespace eng {

namespace {

// The endings of the files beside a store.
constexpr std::array<std::string_view, 6> sideEndings{".lock", ".log", ".log.1", "-wal", "-shm", "-journal"};

// The private folder beside a store that its file check copies it into, a name for mkdtemp.
constexpr std::string_view checkFolder = "/.dogflow-check-XXXXXX";

// The longest name of a store that leaves room for the longest name beside it.
constexpr std::size_t longestName = NAME_MAX - std::string_view("-journal").size();

// The longest path SQLite opens.
std::size_t LongestPath() { return static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname); }

std::string_view SideEnding(std::string_view name) {
  for (const std::string_view ending : sideEndings)
    if (name.size() > ending.size() && name.ends_with(ending)) return ending;
  return {};
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

StorePath::StorePath(const std::filesystem::path& path) : given(path.string()) {
  const auto refuse = [&](const std::string& why) { throw StoreError("store " + given + ": " + why); };
  if (given.size() >= PATH_MAX) refuse("the path is longer than the system takes");
  try {
    target = ResolvePath(path, true);
  } catch (const ArgumentError& error) {
    refuse(error.what());
  }
  file = target.File();
  if (target.name.size() > longestName)
    refuse("the file name is longer than " + std::to_string(longestName) + " bytes, too long for the files beside it");
  const std::size_t longest = LongestPath();
  const std::size_t copy = checkFolder.size() + 1 + std::char_traits<char>::length(checkCopy);
  if (target.folder.string().size() + std::max(1 + target.name.size(), copy) > longest)
    refuse("the path of " + file.string() + " is longer than the " + std::to_string(longest) +
           " bytes a store's files may take");
  for (const std::string& name : {path.filename().string(), target.name})
    if (const std::string_view ending = SideEnding(name); !ending.empty())
      refuse("the name " + name + " ends like a file beside another store (" + std::string(ending) + ")");
  struct stat found {};
  if (::lstat(file.c_str(), &found) != 0) {
    if (errno == ENOENT) return;
    refuse(SystemReason(errno));
  }
  if (S_ISDIR(found.st_mode)) throw StoreError("store " + given + " is a folder, not a file");
  if (!S_ISREG(found.st_mode)) throw StoreError("store " + given + " is not a regular file");
  if (IsOwnStream(file)) refuse("it is one of the program's own streams");
}

std::string StorePath::CheckFolderPattern() const { return target.folder.string() + std::string(checkFolder); }

bool StorePath::Reaches(const std::filesystem::path& path) const {
  const std::array<std::filesystem::path, 7> names{file, Lock(), Log(), OlderLog(), Wal(), Shm(), Journal()};
  for (const bool follow : {false, true}) {
    try {
      if (std::ranges::find(names, ResolvePath(path, follow).File()) != names.end()) return true;
    } catch (const ArgumentError&) {
    }
  }
  using Look = int (*)(const char*, struct stat*);
  for (const Look look : {Look(::stat), Look(::lstat)}) {
    struct stat other {};
    if (look(path.c_str(), &other) != 0) continue;
    for (const std::filesystem::path& name : names) {
      struct stat ours {};
      if (look(name.c_str(), &ours) == 0 && SameFile(other, ours)) return true;
    }
  }
  return false;
}

}  // namespace eng
