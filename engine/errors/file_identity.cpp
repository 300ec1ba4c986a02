#include "engine/errors/file_identity.hpp"

#include <sys/stat.h>

namespace eng {

std::optional<FileIdentity> FileIdentity::Of(const std::filesystem::path& path) {
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0) return std::nullopt;
  return FileIdentity(file.st_dev, file.st_ino);
}

std::optional<FileIdentity> FileIdentity::OfEntry(const std::filesystem::path& path) {
  struct stat file {};
  if (::lstat(path.c_str(), &file) != 0) return std::nullopt;
  return FileIdentity(file.st_dev, file.st_ino);
}

std::optional<FileIdentity> FileIdentity::OfDescriptor(int fd) {
  struct stat file {};
  if (::fstat(fd, &file) != 0) return std::nullopt;
  return FileIdentity(file.st_dev, file.st_ino);
}

}  // namespace eng
