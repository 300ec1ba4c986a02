/*
 * Turns the path given for a store into the one real file it leads to, and refuses it when that
 * file, or a file beside it, could not be named or used. The constructor checks in order: length,
 * resolution, name, full path, ending, then what lstat finds there. The later methods work from
 * the resolved target it leaves. Reaches builds the same names again to tell whether another path
 * touches one of them, and the check folder's pattern and its recogniser share one prefix and
 * letter count, so they must change together.
 */
#include "engine/store/store_path.hpp"

#include <limits.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "engine/errors/file_identity.hpp"
#include "engine/store/store_error.hpp"
#include "engine/store/store_reason.hpp"

namespace eng {

namespace {

// The endings of the files beside a store, in the order of StorePath::Side.
constexpr std::array<std::string_view, StorePath::sides.size()> endings{".lock", ".log", ".log.1",
                                                                        "-wal", "-shm", "-journal"};

// The private folder beside a store that its file check copies it into: this prefix, then mkdtemp's six letters.
constexpr std::string_view checkFolderPrefix = ".dogflow-check-";
constexpr std::string_view checkFolderLetters = "XXXXXX";

// "-journal" at 8 bytes, so where NAME_MAX is 255 a store's own name may take 247.
constexpr std::size_t longestEnding = std::ranges::max(endings, {}, &std::string_view::size).size();

// The longest name of a store that leaves room for the longest name beside it.
constexpr std::size_t longestName = NAME_MAX - longestEnding;

// The longest path SQLite opens.
std::size_t LongestPath() { return static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname); }

// Empty when name has no such ending. The name must be longer than the ending: "a.lock" matches, a
// file called just ".lock" does not.
std::string_view SideEnding(std::string_view name) {
  for (const std::string_view ending : endings)
    if (name.size() > ending.size() && name.ends_with(ending)) return ending;
  return {};
}

bool IsMkdtempLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string_view StorePath::Ending(Side side) { return endings[static_cast<std::size_t>(side)]; }

StorePath::StorePath(const std::filesystem::path& path) : given(path.string()) {
  // Always throws, so each check below can rely on the ones before it having passed.
  const auto refuse = [&](const std::string& why) { throw StoreError("store " + given + ": " + why); };
  // PATH_MAX counts the closing null, so a path of exactly that many bytes is already too long.
  if (given.size() >= PATH_MAX) refuse("the path is longer than the system takes");
  try {
    target = ResolvePath(path, true);
  } catch (const ArgumentError& error) {
    refuse(error.what());
  }
  file = target.File();
  if (target.name.size() > longestName)
    refuse("the file name is longer than " + std::to_string(longestName) + " bytes, too long for the files beside it");
  // SQLite opens the store and the check's copy, and takes neither when a name beside it would pass its bound.
  const std::size_t longest = LongestPath();
  // In the folder "/data" the copy takes 5 + 1 + 15 + 6 + 1 + 1 = 29 bytes, more than a store
  // "/data/a.db" with 10. The longer of the two, plus the longest ending, has to fit.
  const std::size_t copy = target.folder.string().size() + 1 + checkFolderPrefix.size() + checkFolderLetters.size() +
                           1 + checkCopy.size();
  if (std::max(file.string().size(), copy) + longestEnding > longest)
    refuse("the path of " + file.string() + " leaves no room for the names beside it in the " +
           std::to_string(longest) + " bytes a store's files may take");
  // Both names count: a link called "a.lock" to a plain file is refused, and so is a plain link to
  // a file called "a.lock".
  for (const std::string& name : {path.filename().string(), target.name})
    if (const std::string_view ending = SideEnding(name); !ending.empty())
      refuse("the name " + name + " ends like a file beside another store (" + std::string(ending) + ")");
  struct stat found {};
  if (::lstat(file.c_str(), &found) != 0) {
    // Nothing there yet is accepted: the store can still be created.
    if (errno == ENOENT) return;
    refuse(SystemReason(errno));
  }
  // Tested before the general case, so that a folder gets its own message.
  if (S_ISDIR(found.st_mode)) throw StoreError("store " + given + " is a folder, not a file");
  if (!S_ISREG(found.st_mode)) throw StoreError("store " + given + " is not a regular file");
  if (IsOwnStream(file)) refuse("it is one of the program's own streams");
}

std::string StorePath::CheckFolderPattern() const {
  return (target.folder / checkFolderPrefix).string() + std::string(checkFolderLetters);
}

bool StorePath::IsCheckFolderName(std::string_view name) {
  return name.size() == checkFolderPrefix.size() + checkFolderLetters.size() && name.starts_with(checkFolderPrefix) &&
         std::ranges::all_of(name.substr(checkFolderPrefix.size()), IsMkdtempLetter);
}

// Compares names first, which also works for files that do not exist yet, then the identity of the
// files, which finds a hard link under an unrelated name.
bool StorePath::Reaches(const std::filesystem::path& path) const {
  std::vector<std::filesystem::path> names{file};
  for (const Side side : sides) names.push_back(Beside(side));
  for (const bool follow : {false, true}) {
    try {
      // A path that does not resolve one way may still match the other way or by identity, so the
      // error only ends this try.
      if (std::ranges::find(names, ResolvePath(path, follow).File()) != names.end()) return true;
    } catch (const ArgumentError&) {
    }
  }
  using Identify = std::optional<FileIdentity> (*)(const std::filesystem::path&);
  for (const Identify identify : {&FileIdentity::Of, &FileIdentity::OfEntry}) {
    const auto other = identify(path);
    // Without this, a path that has no identity would equal a missing side file, since two empty
    // optionals compare equal.
    if (!other) continue;
    for (const std::filesystem::path& name : names)
      if (identify(name) == other) return true;
  }
  return false;
}

}  // namespace eng
