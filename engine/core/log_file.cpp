#include "engine/core/log_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/errors/system_reason.hpp"

namespace eng::detail {

namespace {

// The free room is looked at again after this many bytes of log.
constexpr std::uintmax_t checkEvery = 16u << 10;

std::string RepeatNote(std::size_t repeats) {
  return "[Repeated] the line above " + std::to_string(repeats) + " more time" + (repeats == 1 ? "" : "s") + "\n";
}

bool WriteAll(int fd, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// The end of a reason that names a file not ours: the game leaves it as it is.
constexpr std::string_view leftAsItIs = "; it is left as it is";

// Why the file at fd, named file, is not a regular file of one name that holds nothing or starts with our log's
// mark; empty when it is.
std::string NotOurLog(int fd, const std::filesystem::path& file) {
  struct stat found {};
  if (::fstat(fd, &found) != 0) return "cannot look at " + file.string() + ": " + SystemReason(errno);
  if (S_ISDIR(found.st_mode)) return file.string() + " is a folder" + std::string(leftAsItIs);
  if (!S_ISREG(found.st_mode)) return file.string() + " is not a regular file" + std::string(leftAsItIs);
  if (found.st_nlink != 1) return file.string() + " has other names (hard links)" + std::string(leftAsItIs);
  if (found.st_size == 0) return {};
  std::string head(LogFile::mark.size(), '\0');
  if (::pread(fd, head.data(), head.size(), 0) == static_cast<ssize_t>(head.size()) && head == LogFile::mark) return {};
  return file.string() + " is not a log of this game's (it does not start with the log's first line)" +
         std::string(leftAsItIs);
}

// Why file, which exists, cannot be opened.
std::string CannotOpen(const std::filesystem::path& file, int error) {
  if (error == ELOOP) return file.string() + " is a link" + std::string(leftAsItIs);
  if (error == EISDIR) return file.string() + " is a folder" + std::string(leftAsItIs);
  return "cannot open " + file.string() + ": " + SystemReason(error);
}

// Starts the log at the file open at fd (for appending) again: empty but for its mark; false when it cannot.
bool StartAgain(int fd) { return ::ftruncate(fd, 0) == 0 && WriteAll(fd, LogFile::mark); }

constexpr int openFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;

// Opens file for appending, without following a link, holding only the mark: a new file, or one that holds our
// log. Anything else is left as it is. The descriptor, or -1 with why set.
int OpenFresh(const std::filesystem::path& file, std::string& why) {
  int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | openFlags, 0644);
  if (fd < 0 && errno != EEXIST) {
    why = "cannot create " + file.string() + ": " + SystemReason(errno);
    return -1;
  }
  if (fd < 0) {
    fd = ::open(file.c_str(), O_RDWR | O_APPEND | openFlags);
    if (fd < 0) {
      why = CannotOpen(file, errno);
      return -1;
    }
    why = NotOurLog(fd, file);
    if (!why.empty()) {
      ::close(fd);
      return -1;
    }
  }
  if (!StartAgain(fd)) {
    why = "cannot write " + file.string() + ": " + SystemReason(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

// Why file holds something else than nothing or our log; empty when it does not.
std::string NotFreeForLog(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | openFlags);
  if (fd < 0) return errno == ENOENT ? std::string() : CannotOpen(file, errno);
  std::string why = NotOurLog(fd, file);
  ::close(fd);
  return why;
}

// text cut to at most cap bytes, ending in a newline and not inside a UTF-8 character.
std::string CutTo(const std::string& text, std::uintmax_t cap) {
  if (text.size() <= cap || cap == 0) return text;
  std::size_t end = static_cast<std::size_t>(cap) - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "\n";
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
      older(std::move(other.older)),
      fd(std::exchange(other.fd, -1)),
      cap(other.cap),
      size(other.size),
      sinceCheck(other.sinceCheck),
      lines(std::exchange(other.lines, {})) {}

LogFile& LogFile::operator=(LogFile&& other) noexcept {
  if (this == &other) return *this;
  Close();
  path = std::move(other.path);
  older = std::move(other.older);
  fd = std::exchange(other.fd, -1);
  cap = other.cap;
  size = other.size;
  sinceCheck = other.sinceCheck;
  lines = std::exchange(other.lines, {});
  return *this;
}

std::string LogFile::Open(const std::filesystem::path& file, const std::filesystem::path& older_, std::uintmax_t cap_) {
  Close();
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  path = file;
  older = older_;
  cap = cap_;
  size = mark.size();
  sinceCheck = 0;
  lines = {};
  std::string why = NotFreeForLog(older);
  if (why.empty()) fd = OpenFresh(path, why);
  return why;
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
  // The mark leaves the rest of the cap to the lines.
  const std::string text = CutTo(whole, cap > mark.size() ? cap - mark.size() : 1);
  const bool fresh = size == mark.size();
  if (sinceCheck + text.size() >= checkEvery || fresh) {
    sinceCheck = 0;
    if (DiskShort()) return Stop("the disk is short of room");
  }
  if (!fresh && size + text.size() > cap) {
    // One older file is kept: it takes the full one, and this one starts again; where something not ours took the
    // older file's name, this one starts again alone.
    if (NotFreeForLog(older).empty() && ::rename(path.c_str(), older.c_str()) == 0) {
      ::close(fd);
      std::string why;
      fd = OpenFresh(path, why);
    } else if (!StartAgain(fd)) {
      ::close(fd);
      fd = -1;
    }
    size = mark.size();
    if (fd < 0) return;
  }
  if (!WriteAll(fd, text)) return Stop("it cannot be written: " + SystemReason(errno));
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
  ToTerminal("[Warning] " + path.string() + ": the log stops: " + why + "\n");
  ::close(fd);
  fd = -1;
}

void ToTerminal(std::string_view text) {
  if (text.empty() || std::ferror(stderr)) return;
  std::fwrite(text.data(), 1, text.size(), stderr);
}

TerminalLines::~TerminalLines() {
  const std::string note = lines.Finish();
  ToTerminal(note);
}

TerminalLines::TerminalLines(TerminalLines&& other) noexcept : lines(std::exchange(other.lines, {})) {}

TerminalLines& TerminalLines::operator=(TerminalLines&& other) noexcept {
  if (this == &other) return *this;
  const std::string note = lines.Finish();
  ToTerminal(note);
  lines = std::exchange(other.lines, {});
  return *this;
}

void TerminalLines::Write(const std::string& line) {
  const std::string text = lines.Take(line);
  ToTerminal(text);
}

}  // namespace eng::detail
