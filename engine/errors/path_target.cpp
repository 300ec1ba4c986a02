/*
 * Resolves a path one link at a time: each pass of ResolvePath checks the text, makes the folder
 * canonical, refuses unfit folders and then, if asked, puts the last name's link target in place
 * of the text and starts again. Link targets therefore meet the same refusals as the path given.
 * IsOwnStream compares file identities instead, which also finds an ordinary file that a standard
 * stream is redirected to.
 */
#include "engine/errors/path_target.hpp"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <system_error>

#include "engine/errors/error_kinds.hpp"
#include "engine/errors/file_identity.hpp"

namespace eng {

namespace {

// Links followed before giving up, as the system does (its MAXSYMLINKS).
constexpr int mostLinks = 40;

// Whether folder is where the system shows this process's descriptors: /proc/PID/fd or /proc/PID/task/TID/fd.
bool DescriptorFolder(const std::filesystem::path& folder) {
  const std::string own = "/proc/" + std::to_string(::getpid()) + "/";
  const std::string text = folder.string();
  if (!text.starts_with(own)) return false;
  const std::string rest = text.substr(own.size());
  if (rest == "fd") return true;
  // The rest "task/12/fd" passes: its first slash after "task/" is at 7, which is its size 10
  // minus 3. "task/12/x/fd" fails, as 7 is not 9.
  return rest.starts_with("task/") && rest.ends_with("/fd") && rest.find('/', 5) == rest.size() - 3;
}

// The target of the link at file, nothing when file is no link.
std::optional<std::filesystem::path> LinkTarget(const std::filesystem::path& file) {
  char buffer[PATH_MAX];
  const ssize_t size = ::readlink(file.c_str(), buffer, sizeof buffer);
  if (size < 0 || static_cast<std::size_t>(size) >= sizeof buffer) return std::nullopt;
  return std::filesystem::path(std::string(buffer, static_cast<std::size_t>(size)));
}

}  // namespace

PathTarget ResolvePath(const std::filesystem::path& path, bool followLastLink) {
  std::string text = path.string();
  for (int links = 0;; ++links) {
    if (text.empty()) throw ArgumentError("the path is empty");
    if (text.back() == '/') throw ArgumentError("the path ends in a slash, so it names a folder");
    const std::filesystem::path at(text);
    PathTarget target;
    target.name = at.filename().string();
    if (target.name == "." || target.name == "..") throw ArgumentError("the path names a folder");
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(at.has_parent_path() ? at.parent_path() : ".", error);
    // Must come before the descriptor check: it turns /proc/self into /proc/PID, the form
    // DescriptorFolder compares with.
    if (!error) target.folder = std::filesystem::weakly_canonical(folder, error);
    if (error) throw ArgumentError("cannot follow its folders: " + error.message());
    if (DescriptorFolder(target.folder)) throw ArgumentError("it names one of the program's own streams");
    struct stat found {};
    // A folder that does not exist fails stat and is let through, so only an existing non-folder
    // is refused.
    if (::stat(target.folder.c_str(), &found) == 0 && !S_ISDIR(found.st_mode))
      throw ArgumentError(target.folder.string() + " is not a folder");
    const auto link = followLastLink ? LinkTarget(target.File()) : std::nullopt;
    if (!link) return target;
    // Forty links are followed and the next one throws, which is what ends a circle of links.
    if (links == mostLinks) throw ArgumentError("it leads through too many links");
    // A relative target counts from the folder that holds the link, not from the working
    // directory.
    text = link->is_absolute() ? link->string() : (target.folder / *link).string();
  }
}

bool IsOwnStream(const std::filesystem::path& file) {
  const auto named = FileIdentity::Of(file);
  if (!named) return false;
  // A closed descriptor gives nullopt, which cannot equal named, since that holds a value here.
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    if (FileIdentity::OfDescriptor(fd) == named) return true;
  return false;
}

}  // namespace eng
