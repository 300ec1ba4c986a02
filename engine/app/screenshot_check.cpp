#include "engine/app/screenshot_check.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/app/command_line.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/errors/system_reason.hpp"

namespace eng {

namespace {

// Whether folder takes a new file, learnt by making one under a name no other file has and removing it at once: 0,
// else the error number. Its rights alone do not tell: root passes them where the file system takes no file (/proc).
int NewFileRefusal(const std::filesystem::path& folder) {
  std::string probe = (folder / ".dogflow-probe-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return errno;
  ::unlink(probe.c_str());
  ::close(fd);
  return 0;
}

}  // namespace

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
  if (const int refused = NewFileRefusal(target.folder)) {
    struct stat place {};
    const std::string folder = target.folder.string();
    const bool missing = refused == ENOTDIR || (refused == ENOENT && ::stat(folder.c_str(), &place) != 0);
    throw CommandLineError("--screenshot " + given + ": its folder " + folder +
                           (missing ? " cannot be used (" : " takes no new file (") + std::strerror(refused) + ")");
  }
  return target;
}

}  // namespace eng
