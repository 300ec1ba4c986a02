#include "engine/store/store.hpp"

#include <sqlite3.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/store/sqlite_statement.hpp"
#include "engine/store/store_state.hpp"

namespace eng {

namespace {

// The kind column of each row.
enum Kind : int { intKind = 1, floatKind = 2, textKind = 3 };

constexpr const char* memoryPath = ":memory:";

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

struct Store::Impl {
  std::filesystem::path path;
  std::string pathText;
  Connection connection;
  SqliteStatement select{connection.db, "SELECT kind, value FROM store WHERE key = ?1", pathText};
  SqliteStatement upsert{connection.db, "INSERT OR REPLACE INTO store (key, kind, value) VALUES (?1, ?2, ?3)",
                         pathText};
  SqliteStatement remove{connection.db, "DELETE FROM store WHERE key = ?1", pathText};
  SqliteStatement removeAll{connection.db, "DELETE FROM store", pathText};
  SqliteStatement begin{connection.db, "BEGIN IMMEDIATE", pathText};
  SqliteStatement commit{connection.db, "COMMIT", pathText};

  explicit Impl(const std::filesystem::path& path_) : path(path_), pathText(OpenPath(path_)), connection(pathText) {}

  // Writes join one open transaction until Save commits it.
  void BeginWrite() {
    if (sqlite3_get_autocommit(connection.db)) begin.Run();
  }

  // read(row) when key holds a value of the given kind, else nothing.
  template <typename Read>
  auto Find(std::u16string_view key, Kind kind, Read read) -> std::optional<decltype(read(select))> {
    select.BindText(1, ToUtf8(key));
    std::optional<decltype(read(select))> result;
    if (select.Step() && select.ColumnInt(0) == kind) result = read(select);
    select.Reset();
    return result;
  }

  void Write(std::u16string_view key, Kind kind, auto bindValue) {
    BeginWrite();
    upsert.BindText(1, ToUtf8(key));
    upsert.BindInt(2, kind);
    bindValue(upsert);
    upsert.Run();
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
  auto value = impl->Find(key, intKind, [](SqliteStatement& row) { return static_cast<int>(row.ColumnInt(1)); });
  return value.value_or(defaultValue);
}

float Store::GetFloat(std::u16string_view key, float defaultValue) const {
  auto value = impl->Find(key, floatKind, [](SqliteStatement& row) {
    // SQLite keeps NaN as NULL.
    return row.ColumnType(1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                            : static_cast<float>(row.ColumnDouble(1));
  });
  return value.value_or(defaultValue);
}

String Store::GetString(std::u16string_view key, std::u16string_view defaultValue) const {
  auto value = impl->Find(key, textKind, [](SqliteStatement& row) { return FromUtf8(row.ColumnText(1)); });
  return value ? std::move(*value) : String(defaultValue);
}

void Store::SetInt(std::u16string_view key, int value) {
  impl->Write(key, intKind, [value](SqliteStatement& row) { row.BindInt(3, value); });
}

void Store::SetFloat(std::u16string_view key, float value) {
  impl->Write(key, floatKind, [value](SqliteStatement& row) { row.BindDouble(3, value); });
}

void Store::SetString(std::u16string_view key, std::u16string_view value) {
  impl->Write(key, textKind, [value](SqliteStatement& row) { row.BindText(3, ToUtf8(value)); });
}

bool Store::HasKey(std::u16string_view key) const {
  impl->select.BindText(1, ToUtf8(key));
  const bool found = impl->select.Step();
  impl->select.Reset();
  return found;
}

void Store::DeleteKey(std::u16string_view key) {
  impl->BeginWrite();
  impl->remove.BindText(1, ToUtf8(key));
  impl->remove.Run();
}

void Store::DeleteAll() {
  impl->BeginWrite();
  impl->removeAll.Run();
}

void Store::Save() {
  if (!sqlite3_get_autocommit(impl->connection.db)) impl->commit.Run();
}

}  // namespace eng
