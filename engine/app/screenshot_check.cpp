#include "engine/app/screenshot_check.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/app/command_line.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/errors/system_reason.hpp"

namespace eng {

PathTarget CheckScreenshotPath(const std::filesystem::path& file, const StorePath* store) {
  const std::string given = file.string();
  PathTarget target;
  try {
    target = ResolvePath(file, false);
  } catch (const ArgumentError& error) {
    throw CommandLineError("--screenshot " + given + ": " + error.what());
  }
  if (IsOwnStream(file)) throw CommandLineError("--screenshot " + given + " is one of the program's own streams");
  if (store && store->Reaches(file))
    throw CommandLineError("--screenshot " + given + " names the store " + store->Given() + " or a file beside it");
  struct stat found {};
  if (::lstat(target.File().c_str(), &found) == 0) {
    if (S_ISDIR(found.st_mode)) throw CommandLineError("--screenshot needs a file name, not the folder " + given);
    // A device or pipe takes no picture file, whatever it accepts.
    if (!S_ISREG(found.st_mode) && !S_ISLNK(found.st_mode))
      throw CommandLineError("--screenshot needs a regular file, not " + given);
  } else if (errno != ENOENT) {
    throw CommandLineError("--screenshot cannot look at " + given + ": " + SystemReason(errno));
  }
  // The folder's own wording, not SystemReason's: it is the folder that refuses, not a file.
  const std::string folder = target.folder.string();
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    throw CommandLineError("--screenshot " + given + ": its folder " + folder +
                           (missing ? " cannot be used (" : " takes no new file (") + std::strerror(errno) + ")");
  }
  return target;
}

}  // namespace eng
