#include "engine/core/log_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace eng::detail {

namespace {

// The free room is looked at again after this many bytes of log.
constexpr std::uintmax_t checkEvery = 16u << 10;

std::string RepeatNote(std::size_t repeats) {
  return "[Repeated] the line above " + std::to_string(repeats) + " more time" + (repeats == 1 ? "" : "s") + "\n";
}

// Opens file empty for appending, without following a link; anything but a regular file of one name is refused.
int OpenFresh(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return -1;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink != 1 || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// text cut to at most cap bytes, ending in a newline and not inside a UTF-8 character.
std::string CutTo(const std::string& text, std::uintmax_t cap) {
  if (text.size() <= cap || cap == 0) return text;
  std::size_t end = static_cast<std::size_t>(cap) - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "\n";
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

std::string RepeatedLines::Take(const std::string& line) {
  if (line == last) {
    ++repeats;
    return {};
  }
  std::string out = Finish();
  last = line;
  return out + line;
}

std::string RepeatedLines::Finish() {
  if (repeats == 0) return {};
  const std::string note = RepeatNote(repeats);
  repeats = 0;
  return note;
}

LogFile::~LogFile() { Close(); }

LogFile::LogFile(LogFile&& other) noexcept
    : path(std::move(other.path)),
      fd(std::exchange(other.fd, -1)),
      cap(other.cap),
      size(other.size),
      sinceCheck(other.sinceCheck),
      lines(std::exchange(other.lines, {})) {}

LogFile& LogFile::operator=(LogFile&& other) noexcept {
  if (this == &other) return *this;
  Close();
  path = std::move(other.path);
  fd = std::exchange(other.fd, -1);
  cap = other.cap;
  size = other.size;
  sinceCheck = other.sinceCheck;
  lines = std::exchange(other.lines, {});
  return *this;
}

bool LogFile::Open(const std::filesystem::path& file, std::uintmax_t cap_) {
  Close();
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  path = file;
  cap = cap_;
  size = 0;
  sinceCheck = 0;
  lines = {};
  fd = OpenFresh(path);
  return fd >= 0;
}

void LogFile::Close() {
  if (fd < 0) return;
  Append(lines.Finish());
  if (fd >= 0) ::close(fd);
  fd = -1;
}

void LogFile::Write(const std::string& line) {
  if (fd < 0) return;
  Append(lines.Take(line));
}

void LogFile::Append(const std::string& whole) {
  if (whole.empty() || fd < 0) return;
  const std::string text = CutTo(whole, cap);
  if (sinceCheck + text.size() >= checkEvery || size == 0) {
    sinceCheck = 0;
    if (DiskShort()) return Stop("the disk is short of room");
  }
  if (size > 0 && size + text.size() > cap) {
    // One older file is kept: NAME.1 takes the full one, and this one starts again.
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".1", error);
    ::close(fd);
    fd = OpenFresh(path);
    size = 0;
    if (fd < 0) return;
  }
  if (!WriteAll(fd, text)) return Stop("it cannot be written");
  size += text.size();
  sinceCheck += text.size();
}

bool LogFile::DiskShort() const {
  struct statvfs disk {};
  if (::fstatvfs(fd, &disk) != 0) return false;
  return static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize < reserve;
}

void LogFile::Stop(const std::string& why) {
  const std::string line = "[Warning] the log stops here: " + why + "\n";
  // The note fits in the room kept; if not even that, the file simply ends.
  (void)WriteAll(fd, line);
  std::fputs(("[Warning] " + path.string() + ": the log stops: " + why + "\n").c_str(), stderr);
  ::close(fd);
  fd = -1;
}

TerminalLines::~TerminalLines() {
  const std::string note = lines.Finish();
  std::fwrite(note.data(), 1, note.size(), stderr);
}

TerminalLines::TerminalLines(TerminalLines&& other) noexcept : lines(std::exchange(other.lines, {})) {}

TerminalLines& TerminalLines::operator=(TerminalLines&& other) noexcept {
  if (this == &other) return *this;
  const std::string note = lines.Finish();
  std::fwrite(note.data(), 1, note.size(), stderr);
  lines = std::exchange(other.lines, {});
  return *this;
}

void TerminalLines::Write(const std::string& line) {
  const std::string text = lines.Take(line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace eng::detail
