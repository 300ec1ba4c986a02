#pragma once
// The one-game locks of a store, both exclusive advisory locks (flock) held while the store is open:
// - StoreLock, on the file NAME.lock beside the store. It belongs to the path, not to the store file, so a store
//   removed or replaced during a run never lets a second game in. The lock file goes when the lock is let go.
// - StoreFileLock, on the store file itself, so a game on any other name of the file (a hard link) meets it. A lock
//   of its own kind, apart from SQLite's record locks on the file, and no descriptor of a file this process holds
//   open as a store is ever closed, since that would drop SQLite's record locks.
#include <optional>
#include <string>

#include "engine/errors/file_identity.hpp"
#include "engine/store/store_path.hpp"

namespace eng {

class StoreLock {
 public:
  // Locks the store's lock file, made empty when missing. Throws StoreError when another game (or another open in
  // this process) holds the path, or when the file there is not an empty lock file of ours (left as it is).
  explicit StoreLock(const StorePath& names);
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
  std::optional<FileIdentity> held;  // the lock file fd holds
};

class StoreFileLock {
 public:
  // Opens the store file for writing, made empty when missing, and locks it. Throws StoreError when it is open in
  // another game or in this process, cannot be opened for writing, or is not a regular file (the store's open
  // removes a file made here when it fails).
  explicit StoreFileLock(const StorePath& names);
  ~StoreFileLock();
  StoreFileLock(const StoreFileLock&) = delete;
  StoreFileLock& operator=(const StoreFileLock&) = delete;

  // The store file locked.
  const FileIdentity& Identity() const { return *identity; }

 private:
  int fd = -1;
  std::optional<FileIdentity> identity;
};

}  // namespace eng
