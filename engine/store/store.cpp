#include "engine/store/store.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/sqlite_statement.hpp"
#include "engine/store/store_state.hpp"

namespace eng {

namespace {

// The kind column of each row.
enum Kind : int { intKind = 1, floatKind = 2, textKind = 3 };

constexpr const char* memoryPath = ":memory:";

// How long a commit waits for a reader of the file (another program) to let go.
constexpr int busyTimeoutMs = 2000;

// The identity of a file: the same device and inode is the same file.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};

// An exclusive advisory lock on the store file, held while the store is open, so one game owns one store. It is
// released only after the connection closes: closing another descriptor of the file would drop SQLite's locks.
struct OwnerLock {
  int fd = -1;
  FileId id;
  bool created = false;  // the file did not exist before

  explicit OwnerLock(const std::string& path) {
    if (path == memoryPath) return;
    Store::CheckPath(path);
    created = ::access(path.c_str(), F_OK) != 0;
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) throw StoreError("store " + path + ": " + std::strerror(errno));
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
      ::close(fd);
      throw StoreError("store " + path + " is not a regular file");
    }
    id = {file.st_dev, file.st_ino};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) throw StoreError("store " + path + " is in use by another running game");
      throw StoreError("store " + path + ": " + std::strerror(error));
    }
  }
  ~OwnerLock() {
    if (fd >= 0) ::close(fd);
  }
  OwnerLock(const OwnerLock&) = delete;
  OwnerLock& operator=(const OwnerLock&) = delete;

  // Whether the file at path is still the one locked (not removed or replaced).
  bool StillAt(const std::string& path) const {
    if (fd < 0) return true;
    struct stat file {};
    return ::stat(path.c_str(), &file) == 0 && FileId{file.st_dev, file.st_ino} == id;
  }
};

// The reason SQLite gives, naming a full disk as such; one line.
std::string Reason(sqlite3* db, int rc) {
  if (db && (sqlite3_system_errno(db) == ENOSPC || sqlite3_errcode(db) == SQLITE_FULL)) return "the disk is full";
  if (!db) return sqlite3_errstr(rc);
  return sqlite3_errmsg(db);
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

// Whether the file holds another program's tables: any table but ours, and ours (when there) of other columns.
std::optional<std::string> ForeignContent(sqlite3* db, const std::string& path) {
  bool ours = false;
  bool others = false;
  SqliteStatement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", path);
  while (tables.Step()) (tables.ColumnText(0) == "store" ? ours : others) = true;
  if (!ours) {
    if (others) return "it holds another program's tables";
    return std::nullopt;
  }
  std::string columns;
  SqliteStatement info(db, "SELECT name FROM pragma_table_info('store')", path);
  while (info.Step()) columns += (columns.empty() ? "" : ",") + info.ColumnText(0);
  if (columns != "key,kind,value") return "its store table has other columns (" + columns + ")";
  return std::nullopt;
}

// The files an open may make beside the store (and the store file itself, when new): those that were not there
// before and are still empty are removed when the open fails.
struct Leftovers {
  std::vector<std::pair<std::string, bool>> files;  // name, whether it was there before

  Leftovers(const std::string& file, bool created) {
    if (file == memoryPath) return;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      const std::string name = file + suffix;
      files.emplace_back(name, ::access(name.c_str(), F_OK) == 0);
    }
    files.emplace_back(file, !created);
  }
  void Remove() const {
    for (const auto& [name, existed] : files) {
      struct stat file {};
      if (!existed && ::stat(name.c_str(), &file) == 0 && S_ISREG(file.st_mode) && file.st_size == 0)
        ::unlink(name.c_str());
    }
  }
};

// An open connection, closed when it goes; opening checks that the file is an intact, writable store.
struct Connection {
  sqlite3* db = nullptr;

  // path names the file in messages; file is what SQLite opens, a plain file name (never a URI). A failed open
  // leaves no file behind that it made: created says the store file itself is new.
  Connection(const std::string& path, const std::string& file, bool created) {
    const Leftovers leftovers(file, created);
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      const std::string message = Reason(db, rc);
      sqlite3_close_v2(db);
      leftovers.Remove();
      throw StoreError("store " + path + ": " + message);
    }
    try {
      if (sqlite3_db_readonly(db, "main") == 1) throw StoreError("store " + path + ": the file is not writable");
      // Only reads until the file is known to be an intact store of ours: a file refused stays as it was.
      SqliteStatement check(db, "PRAGMA quick_check", path);
      if (check.Step() && check.ColumnText(0) != "ok") {
        throw StoreError("store " + path + ": the file is damaged: " + FirstProblem(check.ColumnText(0)));
      }
      check.Reset();
      if (const auto foreign = ForeignContent(db, path))
        throw StoreError("store " + path + " is another program's database: " + *foreign);
      SqliteStatement(db, "PRAGMA journal_mode=WAL", path).Run();
      SqliteStatement(db, "PRAGMA synchronous=FULL", path).Run();
      sqlite3_busy_timeout(db, busyTimeoutMs);
      SqliteStatement(db,
                      "CREATE TABLE IF NOT EXISTS store "
                      "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                      path)
          .Run();
    } catch (const StoreError&) {
      const bool full = sqlite3_system_errno(db) == ENOSPC || sqlite3_errcode(db) == SQLITE_FULL;
      sqlite3_close_v2(db);
      leftovers.Remove();
      if (full) throw StoreError("store " + path + ": the disk is full");
      throw;
    } catch (...) {
      sqlite3_close_v2(db);
      leftovers.Remove();
      throw;
    }
  }
  ~Connection() { sqlite3_close_v2(db); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
};

// The file SQLite opens: an absolute name, which SQLite never reads as a URI.
std::string PlainFileName(const std::filesystem::path& path) {
  if (path == memoryPath) return memoryPath;
  return std::filesystem::absolute(path).string();
}

std::string OpenPath(const std::filesystem::path& path) {
  if (path != memoryPath && path.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw StoreError("store " + path.string() + ": cannot create its folder: " + error.message());
  }
  return path.string();
}

}  // namespace

// A value written since the last save; none marks a deleted key.
struct Pending {
  Kind kind;
  std::variant<long long, double, std::string> value;
};

struct Store::Impl {
  std::filesystem::path path;
  std::string pathText;
  OwnerLock lock;
  Connection connection;
  SqliteStatement select{connection.db, "SELECT kind, value FROM store WHERE key = ?1", pathText};
  SqliteStatement upsert{connection.db, "INSERT OR REPLACE INTO store (key, kind, value) VALUES (?1, ?2, ?3)",
                         pathText};
  SqliteStatement remove{connection.db, "DELETE FROM store WHERE key = ?1", pathText};
  SqliteStatement removeAll{connection.db, "DELETE FROM store", pathText};
  SqliteStatement begin{connection.db, "BEGIN IMMEDIATE", pathText};
  SqliteStatement commit{connection.db, "COMMIT", pathText};
  // Changes since the last save, kept in memory so no write lock is held between saves.
  std::map<std::string, std::optional<Pending>, std::less<>> pending;
  bool clearAll = false;  // DeleteAll since the last save, before the pending changes
  bool lost = false;      // held in memory after the file at path could not be opened again

  explicit Impl(const std::filesystem::path& path_)
      : path(path_),
        pathText(OpenPath(path_)),
        lock(pathText),
        connection(pathText, PlainFileName(path_), lock.created) {}

  // read(value) when key holds a value of the given kind, else nothing; pending changes first.
  template <typename Read>
  auto Find(std::u16string_view key, Kind kind, Read read) -> std::optional<decltype(read(Pending{}))> {
    const std::string name = ToUtf8(key);
    if (const auto it = pending.find(name); it != pending.end()) {
      if (it->second && it->second->kind == kind) return read(*it->second);
      return std::nullopt;
    }
    if (clearAll) return std::nullopt;
    select.BindText(1, name);
    std::optional<decltype(read(Pending{}))> result;
    if (select.Step() && select.ColumnInt(0) == kind) {
      Pending stored{kind, 0LL};
      if (kind == intKind) stored.value = select.ColumnInt(1);
      // SQLite keeps NaN as NULL.
      if (kind == floatKind)
        stored.value = select.ColumnType(1) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                           : select.ColumnDouble(1);
      if (kind == textKind) stored.value = select.ColumnText(1);
      result = read(stored);
    }
    select.Reset();
    return result;
  }

  bool Has(std::u16string_view key) {
    const std::string name = ToUtf8(key);
    if (const auto it = pending.find(name); it != pending.end()) return it->second.has_value();
    if (clearAll) return false;
    select.BindText(1, name);
    const bool found = select.Step();
    select.Reset();
    return found;
  }

  // Every value, the pending changes over the saved ones.
  std::map<std::string, std::optional<Pending>, std::less<>> Everything() {
    std::map<std::string, std::optional<Pending>, std::less<>> all;
    if (!clearAll) {
      SqliteStatement rows(connection.db, "SELECT key, kind, value FROM store", pathText);
      while (rows.Step()) {
        const auto kind = static_cast<Kind>(rows.ColumnInt(1));
        Pending value{kind, 0LL};
        if (kind == floatKind) value.value = rows.ColumnType(2) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                                                : rows.ColumnDouble(2);
        else if (kind == textKind) value.value = rows.ColumnText(2);
        else value.value = rows.ColumnInt(2);
        all.insert_or_assign(rows.ColumnText(0), value);
      }
    }
    for (const auto& [key, change] : pending) all.insert_or_assign(key, change);
    return all;
  }

  // Writes the pending changes in one transaction; on failure rolls back and keeps them pending.
  void Commit() {
    begin.Run();
    try {
      if (clearAll) removeAll.Run();
      for (const auto& [key, change] : pending) {
        if (!change) {
          remove.BindText(1, key);
          remove.Run();
          continue;
        }
        upsert.BindText(1, key);
        upsert.BindInt(2, change->kind);
        if (const auto* i = std::get_if<long long>(&change->value)) upsert.BindInt(3, *i);
        if (const auto* d = std::get_if<double>(&change->value)) upsert.BindDouble(3, *d);
        if (const auto* t = std::get_if<std::string>(&change->value)) upsert.BindText(3, *t);
        upsert.Run();
      }
      commit.Run();
    } catch (...) {
      if (!sqlite3_get_autocommit(connection.db)) sqlite3_exec(connection.db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    pending.clear();
    clearAll = false;
  }
};

Store::Store(const std::filesystem::path& path) : impl(std::make_unique<Impl>(path)) {}

void Store::CheckPath(const std::filesystem::path& path) {
  if (path == memoryPath) return;
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0) {
    if (errno == ENOENT) return;
    throw StoreError("store " + path.string() + ": " + std::strerror(errno));
  }
  if (S_ISDIR(file.st_mode)) throw StoreError("store " + path.string() + " is a folder, not a file");
  if (!S_ISREG(file.st_mode)) throw StoreError("store " + path.string() + " is not a regular file");
}

Store::~Store() = default;

std::filesystem::path Store::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::filesystem::path folder;
  if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
    folder = dataHome;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::filesystem::path(home) / ".local" / "share";
  } else {
    throw StoreError("store: neither XDG_DATA_HOME nor HOME names a folder for the store file");
  }
  return folder / "dogflow" / "store.db";
}

Store& Store::Global() {
  auto& slot = detail::ModuleState<detail::StoreState>().global;
  if (!slot) slot = std::make_unique<Store>(DefaultPath());
  return *slot;
}

Store& Store::OpenGlobal(const std::filesystem::path& path) {
  auto& slot = detail::ModuleState<detail::StoreState>().global;
  slot.reset();
  slot = std::make_unique<Store>(path);
  return *slot;
}

const std::filesystem::path& Store::Path() const { return impl->path; }

int Store::GetInt(std::u16string_view key, int defaultValue) const {
  auto value = impl->Find(key, intKind, [](const Pending& p) { return std::get<long long>(p.value); });
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
    return defaultValue;
  return static_cast<int>(*value);
}

float Store::GetFloat(std::u16string_view key, float defaultValue) const {
  auto value =
      impl->Find(key, floatKind, [](const Pending& p) { return static_cast<float>(std::get<double>(p.value)); });
  return value.value_or(defaultValue);
}

String Store::GetString(std::u16string_view key, std::u16string_view defaultValue) const {
  auto value = impl->Find(key, textKind, [](const Pending& p) { return FromUtf8(std::get<std::string>(p.value)); });
  return value ? std::move(*value) : String(defaultValue);
}

void Store::SetInt(std::u16string_view key, int value) {
  impl->pending.insert_or_assign(ToUtf8(key), Pending{intKind, static_cast<long long>(value)});
}

void Store::SetFloat(std::u16string_view key, float value) {
  impl->pending.insert_or_assign(ToUtf8(key), Pending{floatKind, static_cast<double>(value)});
}

void Store::SetString(std::u16string_view key, std::u16string_view value) {
  impl->pending.insert_or_assign(ToUtf8(key), Pending{textKind, ToUtf8(value)});
}

bool Store::HasKey(std::u16string_view key) const { return impl->Has(key); }

void Store::DeleteKey(std::u16string_view key) { impl->pending.insert_or_assign(ToUtf8(key), std::nullopt); }

void Store::DeleteAll() {
  impl->pending.clear();
  impl->clearAll = true;
}

bool Store::Save() {
  if (impl->lost || !impl->lock.StillAt(impl->pathText)) return SaveAgainAtPath();
  if (impl->pending.empty() && !impl->clearAll) return true;
  try {
    impl->Commit();
    return true;
  } catch (const StoreError& error) {
    Log::Error(std::string(error.what()) + "; not saved, the store keeps what was saved before");
    return false;
  }
}

bool Store::SaveAgainAtPath() {
  const std::filesystem::path path = impl->path;
  Log::Error("store " + impl->pathText + " was removed or replaced while open; saving everything at its path again");
  auto everything = impl->Everything();
  // The old file is let go first: its journal beside it has the name the new one will have.
  impl.reset();
  try {
    impl = std::make_unique<Impl>(path);
  } catch (const StoreError& error) {
    Log::Error(std::string(error.what()) + "; not saved, the values are kept for the next save");
    impl = std::make_unique<Impl>(memoryPath);
    impl->path = path;
    impl->pathText = path.string();
    impl->lost = true;
  }
  impl->pending = std::move(everything);
  impl->clearAll = true;
  if (impl->lost) return false;
  try {
    impl->Commit();
    return true;
  } catch (const StoreError& error) {
    Log::Error(std::string(error.what()) + "; not saved");
    return false;
  }
}

}  // namespace eng
