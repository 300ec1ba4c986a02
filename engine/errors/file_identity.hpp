#pragma once
// Which file a name or a descriptor reaches. One file has one identity (its device and inode) under every name it
// has; two identities are one file when they compare equal.
#include <sys/types.h>

#include <compare>
#include <filesystem>
#include <optional>

struct stat;

namespace eng {

class FileIdentity {
 public:
  // The file path leads to, links followed; nothing when there is none.
  static std::optional<FileIdentity> Of(const std::filesystem::path& path);
  // The file named by path itself: a link at its last name is the link, not followed.
  static std::optional<FileIdentity> OfEntry(const std::filesystem::path& path);
  // The file open at fd.
  static std::optional<FileIdentity> OfDescriptor(int fd);

  // Whether this file is still the one named by path (a link there is not followed): not removed or replaced.
  bool IsAt(const std::filesystem::path& path) const { return OfEntry(path) == *this; }

  auto operator<=>(const FileIdentity&) const = default;

 private:
  FileIdentity(dev_t device_, ino_t inode_) : device(device_), inode(inode_) {}
  // The identity in file when the stat call that filled it returned 0.
  static std::optional<FileIdentity> From(int result, const struct stat& file);

  dev_t device;
  ino_t inode;
};

}  // namespace eng
