#pragma once
// The one-game lock of a store path: an exclusive advisory lock on the file NAME.lock beside the store, held while
// the store is open. It belongs to the path, not to the store file, so a store removed or replaced during a run
// never lets a second game in. The lock file goes when the lock is let go.
#include <sys/types.h>

#include <string>

namespace eng {

class StoreLock {
 public:
  // Locks file + ".lock"; path names the store in messages. Throws StoreError when another game (or another open in
  // this process) holds the path.
  StoreLock(const std::string& path, const std::string& file);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Takes the lock again when the lock file at the path is no longer the one held (removed or replaced); throws
  // StoreError when another game holds it now.
  void Keep();

 private:
  void Take();
  bool StillAt() const;

  std::string store;
  std::string file;
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
};

}  // namespace eng
