#include "engine/store/store_file_check.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/store/sqlite_file_marks.hpp"
#include "engine/store/sqlite_statement.hpp"
#include "engine/store/store_check_folder.hpp"
#include "engine/store/store_error.hpp"
#include "engine/store/store_reason.hpp"

namespace eng {

namespace {

// The size of the regular file at name, nothing when there is none; throws when it cannot be looked at.
std::optional<off_t> SizeOf(const std::string& path, const std::string& name) {
  struct stat file {};
  if (::stat(name.c_str(), &file) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw StoreError("store " + path + ": cannot look at " + name + ": " + SystemReason(errno));
  }
  if (!S_ISREG(file.st_mode)) throw StoreError("store " + path + ": " + name + " is not a regular file");
  return file.st_size;
}

// The first problem quick_check reports, on one line.
std::string FirstProblem(const std::string& report) {
  std::string line;
  for (std::size_t start = 0; start < report.size();) {
    const std::size_t end = std::min(report.find('\n', start), report.size());
    line = report.substr(start, end - start);
    if (!line.starts_with("***")) break;
    start = end + 1;
  }
  return line;
}

// Why the database holds another program's content: an object of its own while ours is missing, or ours of
// other columns.
std::optional<std::string> ForeignContent(sqlite3* db, const std::string& path) {
  bool ours = false;
  std::string others;
  SqliteStatement objects(db, "SELECT type, name FROM sqlite_schema", path);
  while (objects.Step()) {
    if (objects.ColumnText(0) == "table" && objects.ColumnText(1) == "store") ours = true;
    else if (others.empty()) others = objects.ColumnText(0) + " " + objects.ColumnText(1);
  }
  if (!ours) {
    if (!others.empty()) return "it holds another program's " + others;
    return std::nullopt;
  }
  std::string columns;
  SqliteStatement info(db, "SELECT name FROM pragma_table_info('store')", path);
  while (info.Step()) columns += (columns.empty() ? "" : ",") + info.ColumnText(0);
  if (columns != "key,kind,value") return "its store table has other columns (" + columns + ")";
  return std::nullopt;
}

// Opens name with flags, runs quick_check and looks for foreign content; the connection is closed again.
void Judge(const std::string& path, const std::string& name, int flags) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  try {
    if (rc != SQLITE_OK) throw StoreError("store " + path + ": " + SqliteReason(db, rc));
    SqliteStatement check(db, "PRAGMA quick_check", path);
    if (check.Step() && check.ColumnText(0) != "ok")
      throw StoreError("store " + path + ": the file is damaged: " + FirstProblem(check.ColumnText(0)));
    check.Reset();
    if (const auto foreign = ForeignContent(db, path))
      throw StoreError("store " + path + " is another program's database: " + *foreign);
  } catch (...) {
    sqlite3_close_v2(db);
    throw;
  }
  sqlite3_close_v2(db);
}

// A URI naming file that SQLite opens without locks, journals or recovery: it reads the main file as it is.
std::string ImmutableUri(const std::string& file) {
  std::string uri = "file:";
  for (const unsigned char c : file) {
    if (std::isalnum(c) || std::strchr("/-_.~", c)) {
      uri += static_cast<char>(c);
    } else {
      static constexpr char hex[] = "0123456789ABCDEF";
      uri += {'%', hex[c >> 4], hex[c & 15]};
    }
  }
  return uri + "?immutable=1";
}

// Copies from to to, failing with a StoreError naming the store.
void CopyFile(const std::string& path, const std::filesystem::path& from, const std::string& to) {
  std::error_code error;
  std::filesystem::copy_file(from, to, error);
  if (error) throw StoreError("store " + path + ": cannot copy " + from.string() + " to check it: " + error.message());
}

}  // namespace

void CheckSideFiles(const StorePath& names) {
  for (const StorePath::Side side : StorePath::sqliteSides) {
    const std::filesystem::path file = names.Beside(side);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) continue;
    struct stat found {};
    const bool ours = fd >= 0 && ::fstat(fd, &found) == 0 && S_ISREG(found.st_mode) && found.st_nlink == 1 &&
                      HoldsSideMark(fd, found.st_size, side);
    if (fd >= 0) ::close(fd);
    if (!ours)
      throw StoreError("store " + names.Given() + ": " + file.string() +
                       " is not a file SQLite keeps beside a store; it is left as it is");
  }
}

void CheckStoreFile(const StorePath& names) {
  const std::string& path = names.Given();
  const std::string file = names.File().string();
  const auto size = SizeOf(path, file);
  if (!size) return;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw StoreError("store " + path + ": cannot read it: " + SystemReason(errno));
  std::array<char, sqliteHeader.size()> magic{};
  const ssize_t got = *size > 0 ? ::read(fd, magic.data(), magic.size()) : 0;
  const int readError = errno;
  ::close(fd);
  if (got < 0) throw StoreError("store " + path + ": cannot read it: " + SystemReason(readError));
  if (*size > 0 &&
      (got != static_cast<ssize_t>(magic.size()) || std::string_view(magic.data(), magic.size()) != sqliteHeader))
    throw StoreError("store " + path + " is not a store: the file is not an SQLite database");

  std::vector<StorePath::Side> journals;
  for (const StorePath::Side side : {StorePath::Side::wal, StorePath::Side::journal})
    if (const auto length = SizeOf(path, names.Beside(side).string()); length && *length > 0) journals.push_back(side);
  if (journals.empty()) {
    if (*size > 0) Judge(path, ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return;
  }
  // SQLite would replay or roll back the journal into the file: that is done, and judged, on a copy.
  const CheckFolder copy(names);
  CopyFile(path, file, copy.Copy());
  for (const StorePath::Side side : journals) CopyFile(path, names.Beside(side), copy.Copy(side));
  Judge(path, copy.Copy(), SQLITE_OPEN_READWRITE);
}

}  // namespace eng
