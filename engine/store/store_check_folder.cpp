#include "engine/store/store_check_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/errors/file_identity.hpp"
#include "engine/store/sqlite_file_marks.hpp"
#include "engine/store/store_error.hpp"
#include "engine/store/store_reason.hpp"

namespace eng {

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A new folder taken by another start before it was locked is made again this many times.
constexpr int makeTries = 8;

// Locks the folder open at fd for a check, without waiting. Where the file system takes no such lock, none is
// needed: no start can lock a leftover there either.
bool LockForCheck(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

// Whether the file open at fd, size bytes long and named name in a check folder, begins as the file a check makes
// at that name: the copy as an SQLite database, a file SQLite keeps beside it with its mark.
bool BeginsAsItsName(int fd, std::string_view name, off_t size) {
  const std::string copy(StorePath::checkCopy);
  if (name == copy) return BeginsWithSqliteHeader(fd);
  for (const StorePath::Side side : StorePath::sqliteSides)
    if (name == copy + std::string(StorePath::Ending(side))) return HoldsSideMark(fd, size, side);
  return false;
}

// Whether name, in the folder open at folderFd, is a file a check makes: a regular file of our user, begun as its
// name says.
bool IsCheckFile(int folderFd, const char* name) {
  const int fd = ::openat(folderFd, name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat found {};
  const bool ours = ::fstat(fd, &found) == 0 && S_ISREG(found.st_mode) && found.st_uid == ::geteuid() &&
                    BeginsAsItsName(fd, name, found.st_size);
  ::close(fd);
  return ours;
}

// The names in the folder open at fd when each is a file a check makes; nothing when anything else is there.
std::optional<std::vector<std::string>> OnlyCopies(int fd) {
  const int listed = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);  // the listing closes its own descriptor
  DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!listing) {
    if (listed >= 0) ::close(listed);
    return std::nullopt;
  }
  std::vector<std::string> names;
  bool only = true;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    only = IsCheckFile(fd, entry->d_name);
    if (!only) break;
    names.emplace_back(name);
  }
  ::closedir(listing);
  if (!only) return std::nullopt;
  return names;
}

// Whether the folder open at fd is of our user.
bool OfOurUser(int fd) {
  struct stat found {};
  return ::fstat(fd, &found) == 0 && found.st_uid == ::geteuid();
}

// Empties and removes the check folder at path, locked at fd, when it is of our user and holds only what a check
// makes.
void RemoveLeftover(const std::filesystem::path& path, int fd) {
  if (!OfOurUser(fd)) return;
  const auto files = OnlyCopies(fd);
  if (!files) return;
  for (const std::string& file : *files) ::unlinkat(fd, file.c_str(), 0);
  // Removed by its name only while that still names the folder locked here.
  if (FileIdentity::OfDescriptor(fd) == FileIdentity::OfEntry(path)) ::rmdir(path.c_str());
}

}  // namespace

CheckFolder::CheckFolder(const StorePath& names) {
  for (int tries = 0; tries < makeTries; ++tries) {
    folder = names.CheckFolderPattern();
    if (!::mkdtemp(folder.data()))
      throw StoreError("store " + names.Given() + ": cannot make a folder beside it to check its journal in: " +
                       NewFileReason(names.Folder(), errno));
    fd = ::open(folder.c_str(), folderFlags);
    // Between its making and its lock, a start on another store in the folder may take it for a leftover.
    if (fd >= 0 && LockForCheck(fd) && FileIdentity::OfDescriptor(fd) == FileIdentity::OfEntry(folder)) return;
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  throw StoreError("store " + names.Given() + ": the folders made beside it to check its journal in keep vanishing");
}

CheckFolder::~CheckFolder() {
  ::unlink(Copy().c_str());
  for (const StorePath::Side side : StorePath::sqliteSides) ::unlink(Copy(side).c_str());
  ::rmdir(folder.c_str());
  ::close(fd);  // the lock goes with the folder
}

std::string CheckFolder::Copy() const { return folder + "/" + std::string(StorePath::checkCopy); }

std::string CheckFolder::Copy(StorePath::Side side) const { return Copy() + std::string(StorePath::Ending(side)); }

void RemoveLeftoverCheckFolders(const StorePath& names) {
  DIR* listing = ::opendir(names.Folder().c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing)) {
    if (!StorePath::IsCheckFolderName(entry->d_name)) continue;
    const std::filesystem::path path = names.Folder() / entry->d_name;
    const int fd = ::open(path.c_str(), folderFlags);
    if (fd < 0) continue;
    // A check that runs now holds its folder.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) RemoveLeftover(path, fd);
    ::close(fd);
  }
  ::closedir(listing);
}

}  // namespace eng
