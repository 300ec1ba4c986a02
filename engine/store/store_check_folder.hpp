#pragma once
// The private folder beside a store that its file check copies the store into: the same file system, no temporary
// folder needed. A check holds its folder locked, so a start tells a folder that a check still uses from one that
// a killed check left, and removes only those.
#include <string>

#include "engine/store/store_path.hpp"

namespace eng {

class CheckFolder {
 public:
  // Makes and locks a new folder. Throws StoreError naming the store when none can be made.
  explicit CheckFolder(const StorePath& names);
  // Removes the copy, the files SQLite made beside it, and the folder.
  ~CheckFolder();
  CheckFolder(const CheckFolder&) = delete;
  CheckFolder& operator=(const CheckFolder&) = delete;

  // The copy of the store in the folder, and the file SQLite keeps beside it at side.
  std::string Copy() const;
  std::string Copy(StorePath::Side side) const;

 private:
  std::string folder;
  int fd = -1;  // holds the lock
};

// Removes the check folders beside the store that no check holds: folders of the check's shape and of our user that
// hold nothing but files of our user a check makes there, each a regular file that begins as its name says (the
// copy with SQLite's header, the files SQLite keeps beside it with their marks or empty). Anything else is left as
// it is. Never throws.
void RemoveLeftoverCheckFolders(const StorePath& names);

}  // namespace eng
