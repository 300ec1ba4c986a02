#include "engine/store/store.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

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

// An exclusive advisory lock on the store file, held while the store is open, so one game owns one store. It is
// released only after the connection closes: closing another descriptor of the file would drop SQLite's locks.
struct OwnerLock {
  int fd = -1;

  explicit OwnerLock(const std::string& path) {
    if (path == memoryPath) return;
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw StoreError("store " + path + ": " + std::strerror(errno));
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
};

// An open connection, closed when it goes; opening checks that the file is an intact, writable store.
struct Connection {
  sqlite3* db = nullptr;

  explicit Connection(const std::string& path) {
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      sqlite3_close_v2(db);
      throw StoreError("store " + path + ": " + message);
    }
    try {
      if (sqlite3_db_readonly(db, "main") == 1) throw StoreError("store " + path + ": the file is not writable");
      SqliteStatement(db, "PRAGMA journal_mode=WAL", path).Run();
      SqliteStatement(db, "PRAGMA synchronous=FULL", path).Run();
      sqlite3_busy_timeout(db, busyTimeoutMs);
      SqliteStatement check(db, "PRAGMA quick_check", path);
      if (check.Step() && check.ColumnText(0) != "ok") {
        throw StoreError("store " + path + ": the file is damaged: " + check.ColumnText(0));
      }
      SqliteStatement(db,
                      "CREATE TABLE IF NOT EXISTS store "
                      "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                      path)
          .Run();
    } catch (...) {
      sqlite3_close_v2(db);
      throw;
    }
  }
  ~Connection() { sqlite3_close_v2(db); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
};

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

  explicit Impl(const std::filesystem::path& path_)
      : path(path_), pathText(OpenPath(path_)), lock(pathText), connection(pathText) {}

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
  auto value =
      impl->Find(key, intKind, [](const Pending& p) { return static_cast<int>(std::get<long long>(p.value)); });
  return value.value_or(defaultValue);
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
  if (impl->pending.empty() && !impl->clearAll) return true;
  try {
    impl->Commit();
    return true;
  } catch (const StoreError& error) {
    Log::Error(std::string(error.what()) + "; not saved, the store keeps what was saved before");
    return false;
  }
}

}  // namespace eng
