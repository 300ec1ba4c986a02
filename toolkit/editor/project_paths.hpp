#pragma once
// The paths of the editor tools, resolved beneath the working folder's own descriptor one component at a time.
// The kernel never follows a link on the way: a link is read and resolved here, and neither it nor ".." may lead
// above the working folder. So a folder swapped for a link between two steps cannot move a read or a write
// outside; what is opened is always opened relative to a folder descriptor taken on the way.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace Velmor::IO {

// An open file descriptor, closed when it goes.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd();
  int Get() const { return fd_; }
  // Gives the descriptor up without closing it.
  int Release() { return std::exchange(fd_, -1); }
  // Closes it now: false when that fails (a write not stored, say).
  bool Close();
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// What the walk does with a folder on the way that does not exist.
enum class Missing {
  Fail,    // raises std::filesystem::filesystem_error
  Create,  // makes it
  Stop,    // stops there: the spot is the last folder found, its name the rest of the path
};

// A name in an open folder of the project: the name is "." for the folder itself, and not a link when the walk
// ended (a link at the end is followed, within the project).
struct Spot {
  Fd folder;
  std::string name;
  std::filesystem::path inside;  // the path walked, from the working folder
  bool found = true;             // false when Missing::Stop met a missing folder
};

// The spot of path, relative to the working folder or absolute below it. A path or link that leads outside the
// working folder raises eng::ArgumentError ("IO: refused to <verb> ..."); a missing folder on the way is handled
// as missing says; a file where a folder goes, a link loop or a failing call raise filesystem_error.
Spot Locate(std::u16string_view path, std::string_view verb, Missing missing = Missing::Fail);

// A filesystem_error for path with the message "IO: " what.
[[noreturn]] void Fail(std::string_view what, std::u16string_view path, std::errc code);
[[noreturn]] void FailErrno(std::string_view what, std::u16string_view path);

}  // namespace Velmor::IO
