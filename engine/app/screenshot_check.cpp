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

void CheckScreenshotPath(const std::filesystem::path& file, const StorePath* store) {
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
  const std::string folder = target.folder.string();
  if (::stat(folder.c_str(), &found) != 0)
    throw CommandLineError("--screenshot " + given + ": its folder " + folder + " cannot be used (" +
                           std::strerror(errno) + ")");
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    throw CommandLineError("--screenshot " + given + ": its folder " + folder + " takes no new file (" +
                           std::strerror(errno) + ")");
}

}  // namespace eng
