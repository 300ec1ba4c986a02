#include "engine/store/store_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/store/store_error.hpp"
#include "engine/store/store_reason.hpp"

namespace eng {

namespace {

// A lock file removed by its holder between our open and our lock is opened again this many times.
constexpr int takeTries = 8;

}  // namespace

StoreLock::StoreLock(const std::string& path, const std::string& store_file)
    : store(path), file(store_file + ".lock") {
  Take();
}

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
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) throw StoreError("store " + store + ": cannot make its lock file " + file + ": " + SystemReason(errno));
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      fd = -1;
      throw StoreError("store " + store + ": its lock file " + file + " is not a regular file");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      fd = -1;
      if (error == EWOULDBLOCK) throw StoreError("store " + store + " is in use by another running game");
      throw StoreError("store " + store + ": cannot lock " + file + ": " + SystemReason(error));
    }
    device = held.st_dev;
    inode = held.st_ino;
    if (StillAt()) return;
    ::close(fd);
    fd = -1;
  }
  throw StoreError("store " + store + ": its lock file " + file + " keeps changing");
}

bool StoreLock::StillAt() const {
  struct stat now {};
  return ::lstat(file.c_str(), &now) == 0 && now.st_dev == device && now.st_ino == inode;
}

}  // namespace eng
