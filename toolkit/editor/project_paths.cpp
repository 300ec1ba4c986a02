/*
 * Turns a path into an open descriptor of its last folder plus the one name left to open there, so
 * callers can act relative to that folder. Locate keeps a queue of pending names and a stack of
 * open folders whose bottom is the working folder. It takes one name at a time, and a link puts
 * the names of its target back at the head of the queue. Because links are expanded here and ".."
 * only pops the stack, the bottom entry is a floor that the walk cannot pass.
 */
#include "toolkit/editor/project_paths.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/errors/error_kinds.hpp"

namespace Velmor::IO {

namespace fs = std::filesystem;

// The old descriptor is closed before the new one is taken; without the self test, assigning an Fd
// to itself would close and lose it.
Fd& Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

// The member is set to -1 before the close, so the destructor cannot close the same number again
// even when this close fails. An empty Fd counts as closed.
bool Fd::Close() { return fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0; }

void Fail(std::string_view what, std::u16string_view path, std::errc code) {
  throw fs::filesystem_error("IO: " + std::string(what), fs::path(eng::ToUtf8(path)), std::make_error_code(code));
}

// errno is read while the arguments are built, before the allocations in Fail can change it.
void FailErrno(std::string_view what, std::u16string_view path) { Fail(what, path, static_cast<std::errc>(errno)); }

namespace {

// Counted over one whole walk, not per name: the 41st link fails, which ends link loops.
constexpr int kMaxLinks = 40;
constexpr int kMaxRetries = 100;  // for a name that changes between two calls

[[noreturn]] void Refuse(std::string_view verb, std::u16string_view path, const std::string& why) {
  throw eng::ArgumentError("IO: refused to " + std::string(verb) + " " + eng::ToUtf8(path) + ": " + why);
}

// The names of a relative path, without empty ones and ".".
std::deque<std::string> Names(const fs::path& path) {
  std::deque<std::string> names;
  for (const fs::path& name : path)
    if (!name.empty() && name != ".") names.push_back(name.string());
  return names;
}

// The names of path below root (absolute and lexically normal), or nothing when it lies elsewhere.
std::optional<std::deque<std::string>> Below(const fs::path& root, const fs::path& path) {
  const fs::path normal = path.lexically_normal();
  // Compares whole names, not characters: with root /p/game, /p/game/Assets/a gives Assets and a,
  // while /p/gamer/a stops at "gamer" and gives nothing.
  const auto [r, p] = std::mismatch(root.begin(), root.end(), normal.begin(), normal.end());
  if (r != root.end()) return std::nullopt;
  fs::path rest;
  for (auto name = p; name != normal.end(); ++name) rest /= *name;
  return Names(rest);
}

// The target of the link name in folder; false when name is no link or is gone.
bool ReadLink(int folder, const std::string& name, std::string& target) {
  char buffer[PATH_MAX];
  const ssize_t size = ::readlinkat(folder, name.c_str(), buffer, sizeof buffer);
  // readlinkat adds no end mark and cuts long targets silently, so a completely filled buffer is
  // not taken as a target.
  if (size < 0 || static_cast<std::size_t>(size) == sizeof buffer) return false;
  target.assign(buffer, static_cast<std::size_t>(size));
  return true;
}

fs::path Joined(const std::vector<std::string>& names) {
  fs::path joined;
  for (const std::string& name : names) joined /= name;
  return joined;
}

}  // namespace

Spot Locate(std::u16string_view path, std::string_view verb, Missing missing) {
  const fs::path root = fs::current_path();
  const fs::path given(eng::ToUtf8(path));
  std::deque<std::string> pending;
  if (given.is_absolute()) {
    auto below = Below(root, given);
    if (!below) Refuse(verb, path, "it lies outside the project folder " + root.string());
    pending = std::move(*below);
  } else {
    // Normalizing resolves inner ".." by text before the walk: a/../b becomes b. A ".." left at
    // the front meets the floor test below.
    pending = Names(given.lexically_normal());
  }
  std::vector<Fd> folders;
  folders.emplace_back(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folders.back()) FailErrno("cannot open the project folder", path);
  std::vector<std::string> walked;  // the names of folders[1..]
  int links = 0;
  int retries = 0;
  // Puts the name back to be looked at afresh. The count covers the whole walk and includes the
  // second look at each folder just created.
  const auto retry = [&](std::string name) {
    if (++retries > kMaxRetries) Fail("a name keeps changing", path, std::errc::resource_unavailable_try_again);
    pending.push_front(std::move(name));
  };
  while (!pending.empty()) {
    std::string name = std::move(pending.front());
    pending.pop_front();
    if (name == "..") {
      if (folders.size() == 1) Refuse(verb, path, "it leads out of the project folder " + root.string());
      folders.pop_back();
      walked.pop_back();
      continue;
    }
    const int at = folders.back().Get();
    std::string target;
    // The last name is not opened, so it may be missing and still give found = true; creating or
    // opening it is the caller's part.
    if (pending.empty()) {
      // The last name: a link there is followed.
      if (!ReadLink(at, name, target)) return Spot{std::move(folders.back()), name, Joined(walked) / name, true};
    } else {
      Fd next(::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (next) {
        folders.push_back(std::move(next));
        walked.push_back(std::move(name));
        continue;
      }
      // Kept at once, since the calls below overwrite errno.
      const int error = errno;
      if (error == ENOENT && missing == Missing::Stop) {
        // With Assets present and New missing, Assets/New/a.cs gives the folder Assets, the name
        // New/a.cs and found = false. A ".." in the rest fails, as it cannot be walked through a
        // folder that does not exist.
        fs::path rest(name);
        for (const std::string& more : pending) {
          if (more == "..") Fail("no such folder", path, std::errc::no_such_file_or_directory);
          rest /= more;
        }
        return Spot{std::move(folders.back()), rest.string(), Joined(walked) / rest, false};
      }
      if (error == ENOENT && missing == Missing::Create) {
        // EEXIST is accepted because another process may have made the name meanwhile; the retry
        // opens it under the same no-follow rule.
        if (::mkdirat(at, name.c_str(), 0777) != 0 && errno != EEXIST) FailErrno("cannot create a folder", path);
        retry(std::move(name));
        continue;
      }
      if (error == ENOENT) Fail("no such folder", path, std::errc::no_such_file_or_directory);
      if (error != ENOTDIR && error != ELOOP) {
        errno = error;
        FailErrno("cannot open a folder", path);
      }
      if (!ReadLink(at, name, target)) {
        struct stat st {};
        if (::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode) &&
            !S_ISLNK(st.st_mode))
          Fail("a file where a folder goes", path, std::errc::not_a_directory);
        retry(std::move(name));  // it has just become a folder again, or gone
        continue;
      }
    }
    // A link: its target takes its place, from the link's folder or, when absolute, from the working folder.
    if (++links > kMaxLinks) Fail("too many links", path, std::errc::too_many_symbolic_link_levels);
    std::deque<std::string> names;
    if (fs::path(target).is_absolute()) {
      auto below = Below(root, target);
      if (!below) Refuse(verb, path, "it goes through a link out of the project folder " + root.string());
      names = std::move(*below);
      // Only the working folder's descriptor stays, and walked is emptied with it: the two must
      // keep matching for Joined to give the right path.
      folders.resize(1);
      walked.clear();
    } else {
      names = Names(target);
    }
    // With Assets/cur linking to ../Shared, Assets/cur/a.txt leaves "..", Shared and a.txt pending
    // at Assets, and ends as Shared/a.txt.
    pending.insert(pending.begin(), names.begin(), names.end());
  }
  // The path names the working folder itself, or ends in "..".
  return Spot{std::move(folders.back()), ".", Joined(walked), true};
}

}  // namespace Velmor::IO
