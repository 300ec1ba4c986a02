/*
 * Turns the three stat calls into identities; a failure of whatever kind gives nullopt, so a
 * missing file and an unreachable one look the same.
 */
#include "engine/errors/file_identity.hpp"

#include <sys/stat.h>

namespace eng {

std::optional<FileIdentity> FileIdentity::From(int result, const struct stat& file) {
  if (result != 0) return std::nullopt;
  return FileIdentity(file.st_dev, file.st_ino);
}

std::optional<FileIdentity> FileIdentity::Of(const std::filesystem::path& path) {
  struct stat file {};
  // The struct goes by reference, so From sees what stat wrote whichever argument is evaluated
  // first.
  return From(::stat(path.c_str(), &file), file);
}

std::optional<FileIdentity> FileIdentity::OfEntry(const std::filesystem::path& path) {
  struct stat file {};
  return From(::lstat(path.c_str(), &file), file);
}

std::optional<FileIdentity> FileIdentity::OfDescriptor(int fd) {
  struct stat file {};
  return From(::fstat(fd, &file), file);
}

}  // namespace eng
