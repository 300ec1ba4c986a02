#include "engine/store/store_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "engine/store/store_error.hpp"
#include "engine/store/store_reason.hpp"

namespace eng {

namespace {

// A lock file removed by its holder between our open and our lock is opened again this many times.
constexpr int takeTries = 8;

constexpr int openFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;

// The store files this process holds open. Like the record locks it guards, it belongs to the process, not to a
// module: a reset leaves the stores open elsewhere open. Never destroyed, since stores held in static state close
// at exit.
std::set<FileIdentity>& HeldFiles() {
  static auto& held = *new std::set<FileIdentity>();
  return held;
}

StoreError InUse(const std::string& store) { return StoreError("store " + store + " is in use by another running game"); }

// Opens file for reading and writing with flags; the descriptor, or -1 with errno set.
int Open(const std::string& file, int flags) { return ::open(file.c_str(), O_RDWR | openFlags | flags, 0644); }

}  // namespace

StoreLock::StoreLock(const StorePath& names) : store(names.Given()), file(names.Lock().string()) { Take(); }

StoreLock::~StoreLock() {
  if (fd < 0) return;
  // Unlinked while still locked: a game that opened the old file sees it is gone and opens the new one.
  if (StillAt()) ::unlink(file.c_str());
  ::close(fd);
}

void StoreLock::Keep() {
  if (fd >= 0 && StillAt()) return;
  if (fd >= 0) ::close(fd);
  fd = -1;
  Take();
}

void StoreLock::Take() {
  for (int tries = 0; tries < takeTries; ++tries) {
    fd = Open(file, O_CREAT);
    if (fd < 0) {
      const int error = errno;
      // With no lock file there, it is the folder that refused one.
      const std::string reason = ::access(file.c_str(), F_OK) == 0
                                     ? SystemReason(error)
                                     : NewFileReason(std::filesystem::path(file).parent_path(), error);
      throw StoreError("store " + store + ": cannot make its lock file " + file + ": " + reason);
    }
    struct stat found {};
    // A lock file of ours holds nothing; a stale one left by a killed game is taken over.
    const bool ours = ::fstat(fd, &found) == 0 && S_ISREG(found.st_mode) && found.st_nlink == 1 && found.st_size == 0;
    if (!ours) {
      ::close(fd);
      fd = -1;
      throw StoreError("store " + store + ": " + file + " is not a lock file of this game's; it is left as it is");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      fd = -1;
      if (error == EWOULDBLOCK) throw InUse(store);
      throw StoreError("store " + store + ": cannot lock " + file + ": " + SystemReason(error));
    }
    held = FileIdentity::OfDescriptor(fd);
    if (StillAt()) return;
    ::close(fd);
    fd = -1;
  }
  throw StoreError("store " + store + ": its lock file " + file + " keeps changing");
}

bool StoreLock::StillAt() const { return held && held->IsAt(file); }

StoreFileLock::StoreFileLock(const StorePath& names) {
  const std::string& store = names.Given();
  const std::string file = names.File().string();
  if (const auto found = FileIdentity::Of(file); found && HeldFiles().contains(*found)) throw InUse(store);
  fd = Open(file, O_CREAT);
  if (fd < 0) throw StoreError("store " + store + ": cannot open it for writing: " + SystemReason(errno));
  struct stat found {};
  const bool regular = ::fstat(fd, &found) == 0 && S_ISREG(found.st_mode);
  const int locked = regular ? ::flock(fd, LOCK_EX | LOCK_NB) : 0;
  const int error = errno;
  identity = FileIdentity::OfDescriptor(fd);
  if (regular && locked == 0 && identity && HeldFiles().insert(*identity).second) return;
  ::close(fd);
  if (!regular) throw StoreError("store " + store + " is not a regular file");
  if (locked != 0 && error != EWOULDBLOCK)
    throw StoreError("store " + store + ": cannot lock it: " + SystemReason(error));
  throw InUse(store);
}

StoreFileLock::~StoreFileLock() {
  HeldFiles().erase(*identity);
  ::close(fd);
}

}  // namespace eng
