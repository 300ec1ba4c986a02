#include "engine/store/store.hpp"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/errors/file_identity.hpp"
#include "engine/store/sqlite_statement.hpp"
#include "engine/store/store_check_folder.hpp"
#include "engine/store/store_file_check.hpp"
#include "engine/store/store_lock.hpp"
#include "engine/store/store_path.hpp"
#include "engine/store/store_reason.hpp"
#include "engine/store/store_state.hpp"

namespace eng {

namespace {

// The kind column of each row.
enum Kind : int { intKind = 1, floatKind = 2, textKind = 3 };

constexpr const char* memoryPath = ":memory:";

// How long opening waits for another program that reads the file to let go.
constexpr int busyTimeoutMs = 2000;

// Whether the database holds no page yet: a new store.
bool IsNew(sqlite3* db, const std::string& path) {
  SqliteStatement pages(db, "PRAGMA page_count", path);
  return pages.Step() && pages.ColumnInt(0) == 0;
}

// The files an open may make: the store file, its -wal and -journal. Those that were not there before are removed
// when the open fails.
struct Leftovers {
  std::vector<std::pair<std::filesystem::path, bool>> files;  // name, whether it was there before

  explicit Leftovers(const StorePath* names) {
    if (!names) return;
    for (const std::filesystem::path& name : {names->File(), names->Wal(), names->Journal()})
      files.emplace_back(name, ::access(name.c_str(), F_OK) == 0);
  }
  void Remove() const {
    for (const auto& [name, existed] : files) {
      struct stat file {};
      if (!existed && ::lstat(name.c_str(), &file) == 0 && S_ISREG(file.st_mode)) ::unlink(name.c_str());
    }
  }
};

// The folders made for a store's resolved folder, removed again (when empty) unless kept.
class MadeFolders {
 public:
  explicit MadeFolders(const StorePath& names) {
    std::filesystem::path folder;
    for (const std::filesystem::path& part : names.Folder()) {
      folder /= part;
      if (::mkdir(folder.c_str(), 0755) == 0) {
        made.push_back(folder);
      } else if (errno != EEXIST) {
        const std::string reason = NewFileReason(folder.parent_path(), errno);
        Remove();
        throw StoreError("store " + names.Given() + ": cannot create its folder " + folder.string() + ": " + reason);
      }
    }
  }
  ~MadeFolders() { Remove(); }
  MadeFolders(const MadeFolders&) = delete;
  MadeFolders& operator=(const MadeFolders&) = delete;
  void Keep() { made.clear(); }

 private:
  void Remove() {
    for (auto it = made.rbegin(); it != made.rend(); ++it) ::rmdir(it->c_str());
    made.clear();
  }
  std::vector<std::filesystem::path> made;
};

// An open connection, closed when it goes. Opening locks the store file, checks the files beside it and that the
// file is an intact, writable store before SQLite reads it, and holds the file in exclusive locking mode: the WAL
// index stays in this process's memory, never in a shared -shm, and no other program reads or writes the file
// while it is open.
struct Connection {
  std::optional<StoreFileLock> fileLock;  // let go after the connection is closed
  sqlite3* db = nullptr;

  // names is none for a store in memory; path names the store in messages. A failed open leaves no file behind
  // that it made.
  Connection(const std::string& path, const StorePath* names) {
    const Leftovers leftovers(names);
    try {
      if (names) {
        fileLock.emplace(*names);
        CheckSideFiles(*names);
        CheckStoreFile(*names);
      }
      const std::string file = names ? names->File().string() : memoryPath;
      const int rc = sqlite3_open_v2(file.c_str(), &db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
      if (rc != SQLITE_OK) throw StoreError("store " + path + ": " + SqliteReason(db, rc));
      if (sqlite3_db_readonly(db, "main") == 1) throw StoreError("store " + path + ": the file is not writable");
      sqlite3_busy_timeout(db, busyTimeoutMs);
      SqliteStatement(db, "PRAGMA locking_mode=EXCLUSIVE", path).Run();
      // A new store's first write (its header, turned to WAL mode) makes no rollback journal on disk: a kill then
      // leaves an empty file or a whole first page, never a journal that was not yet synced.
      if (IsNew(db, path)) SqliteStatement(db, "PRAGMA journal_mode=MEMORY", path).Run();
      SqliteStatement(db, "PRAGMA journal_mode=WAL", path).Run();
      SqliteStatement(db, "PRAGMA synchronous=FULL", path).Run();
      SqliteStatement(db,
                      "CREATE TABLE IF NOT EXISTS store "
                      "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                      path)
          .Run();
    } catch (...) {
      sqlite3_close_v2(db);
      fileLock.reset();
      leftovers.Remove();
      throw;
    }
  }
  ~Connection() { sqlite3_close_v2(db); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
};

// The open store file with its statements, and the identities of its files, to tell when they are no longer at
// the path.
struct Database {
  std::string path;          // names the file in messages
  const StorePath* names;    // none for a store in memory
  Connection connection;
  std::optional<FileIdentity> id = names ? std::optional(connection.fileLock->Identity()) : std::nullopt;
  std::optional<FileIdentity> wal = names ? FileIdentity::OfEntry(names->Wal()) : std::nullopt;
  SqliteStatement select{connection.db, "SELECT kind, value FROM store WHERE key = ?1", path};
  SqliteStatement upsert{connection.db, "INSERT OR REPLACE INTO store (key, kind, value) VALUES (?1, ?2, ?3)", path};
  SqliteStatement remove{connection.db, "DELETE FROM store WHERE key = ?1", path};
  SqliteStatement removeAll{connection.db, "DELETE FROM store", path};
  SqliteStatement begin{connection.db, "BEGIN IMMEDIATE", path};
  SqliteStatement commit{connection.db, "COMMIT", path};

  Database(const std::string& path_, const StorePath* names_) : path(path_), names(names_), connection(path, names) {}

  // Whether the file at the path is still the one open (not removed or replaced).
  bool StillAt() const { return !names || id->IsAt(names->File()); }

  // Lets go of a file no longer at the path: its -wal, still named beside the path, is removed first, so it is
  // never replayed into a file that takes the name.
  void Abandon() const {
    if (wal && wal->IsAt(names->Wal())) ::unlink(names->Wal().c_str());
    sqlite3_db_config(connection.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
};

}  // namespace

// A value written since the last save; none marks a deleted key.
struct Pending {
  Kind kind;
  std::variant<long long, double, std::string> value;
};

struct Store::Impl {
  std::filesystem::path path;
  std::string pathText = path.string();
  std::optional<StorePath> names;  // none for a store in memory
  std::optional<StoreLock> lock;
  // None while the file at the path could not be opened again; the pending changes then hold every value.
  std::unique_ptr<Database> db;
  // Changes since the last save, kept in memory so no write lock is held between saves.
  std::map<std::string, std::optional<Pending>, std::less<>> pending;
  bool clearAll = false;    // DeleteAll since the last save, before the pending changes
  bool reappeared = false;  // the next commit goes into a file that took the path during the run
  std::set<std::string, std::less<>> highest;  // see KeepHighest

  explicit Impl(const std::filesystem::path& path_) : path(path_) {
    if (path == memoryPath) {
      db = std::make_unique<Database>(pathText, nullptr);
      return;
    }
    names.emplace(path);  // the path's shape is checked before any folder is made
    Open();
  }

  explicit Impl(StorePath names_) : path(names_.Given()), names(std::move(names_)) { Open(); }

  void Open() {
    MadeFolders folders(*names);
    try {
      lock.emplace(*names);
      RemoveLeftoverCheckFolders(*names);
      db = std::make_unique<Database>(pathText, &*names);
    } catch (...) {
      lock.reset();
      throw;
    }
    folders.Keep();
  }

  // read(value) when key holds a value of the given kind, else nothing; pending changes first.
  template <typename Read>
  auto Find(std::u16string_view key, Kind kind, Read read) -> std::optional<decltype(read(Pending{}))> {
    const std::string name = ToUtf8(key);
    if (const auto it = pending.find(name); it != pending.end()) {
      if (it->second && it->second->kind == kind) return read(*it->second);
      return std::nullopt;
    }
    if (clearAll || !db) return std::nullopt;
    SqliteStatement& select = db->select;
    select.BindText(1, name);
    std::optional<decltype(read(Pending{}))> result;
    if (select.Step() && select.ColumnInt(0) == kind) {
      if (const auto stored = Stored(select, kind, 1)) result = read(*stored);
    }
    select.Reset();
    return result;
  }

  // The value of the given kind in column of the row, nothing when the column holds another type (3.5 for an int).
  static std::optional<Pending> Stored(const SqliteStatement& row, Kind kind, int column) {
    const int type = row.ColumnType(column);
    if (kind == intKind) {
      if (type != SQLITE_INTEGER) return std::nullopt;
      return Pending{kind, row.ColumnInt(column)};
    }
    // SQLite keeps NaN as NULL.
    if (kind == floatKind)
      return Pending{kind, type == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN() : row.ColumnDouble(column)};
    return Pending{kind, row.ColumnText(column)};
  }

  bool Has(std::u16string_view key) {
    const std::string name = ToUtf8(key);
    if (const auto it = pending.find(name); it != pending.end()) return it->second.has_value();
    if (clearAll || !db) return false;
    db->select.BindText(1, name);
    const bool found = db->select.Step();
    db->select.Reset();
    return found;
  }

  // Every value, the pending changes over the saved ones.
  std::map<std::string, std::optional<Pending>, std::less<>> Everything() {
    std::map<std::string, std::optional<Pending>, std::less<>> all;
    if (!clearAll && db) {
      SqliteStatement rows(db->connection.db, "SELECT key, kind, value FROM store", pathText);
      while (rows.Step()) {
        const auto value = Stored(rows, static_cast<Kind>(rows.ColumnInt(1)), 2);
        if (value) all.insert_or_assign(rows.ColumnText(0), *value);
      }
    }
    for (const auto& [key, change] : pending) all.insert_or_assign(key, change);
    return all;
  }

  // Raises each pending int under a key kept highest to the one stored when that is higher.
  void RaiseToStored() {
    for (const std::string& key : highest) {
      const auto it = pending.find(key);
      if (it == pending.end() || !it->second || it->second->kind != intKind) continue;
      db->select.BindText(1, key);
      if (db->select.Step() && db->select.ColumnInt(0) == intKind) {
        const auto stored = Stored(db->select, intKind, 1);
        auto& value = std::get<long long>(it->second->value);
        if (stored) value = std::max(value, std::get<long long>(stored->value));
      }
      db->select.Reset();
    }
  }

  // Writes the pending changes in one transaction; on failure rolls back and keeps them pending. Into a file that
  // took the path, an int under a key kept highest never lowers the one stored.
  void Commit() {
    db->begin.Run();
    try {
      if (reappeared) RaiseToStored();
      if (clearAll) db->removeAll.Run();
      for (const auto& [key, change] : pending) {
        if (!change) {
          db->remove.BindText(1, key);
          db->remove.Run();
          continue;
        }
        SqliteStatement& upsert = db->upsert;
        upsert.BindText(1, key);
        upsert.BindInt(2, change->kind);
        if (const auto* i = std::get_if<long long>(&change->value)) upsert.BindInt(3, *i);
        if (const auto* d = std::get_if<double>(&change->value)) upsert.BindDouble(3, *d);
        if (const auto* t = std::get_if<std::string>(&change->value)) upsert.BindText(3, *t);
        upsert.Run();
      }
      db->commit.Run();
    } catch (...) {
      if (!sqlite3_get_autocommit(db->connection.db))
        sqlite3_exec(db->connection.db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    pending.clear();
    clearAll = false;
    reappeared = false;
  }
};

Store::Store(const std::filesystem::path& path) : impl(std::make_unique<Impl>(path)) {}

Store::Store(StorePath names) : impl(std::make_unique<Impl>(std::move(names))) {}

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

namespace {

// Closes the global store, discarding what was not saved, before the next one opens.
template <typename Opening>
Store& ReplaceGlobal(Opening&& opening) {
  auto& slot = detail::ModuleState<detail::StoreState>().global;
  slot.reset();
  slot = std::make_unique<Store>(std::forward<Opening>(opening));
  return *slot;
}

}  // namespace

Store& Store::OpenGlobal(const std::filesystem::path& path) { return ReplaceGlobal(path); }

Store& Store::OpenGlobal(StorePath names) { return ReplaceGlobal(std::move(names)); }

const std::filesystem::path& Store::Path() const { return impl->path; }

const StorePath& Store::Names() const {
  if (!impl->names) throw InvalidOperation("the store in memory has no files");
  return *impl->names;
}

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

void Store::KeepHighest(std::u16string_view key) { impl->highest.insert(ToUtf8(key)); }

bool Store::Save() { return SaveOrLog("not saved, the values are kept for the next save"); }

bool Store::SaveAtQuit() {
  return SaveOrLog("not saved: the game ends, so the values changed since the last save are lost");
}

bool Store::SaveOrLog(std::string_view unsaved) {
  try {
    // A lock file removed during the run is taken again before anything is written.
    if (impl->lock) impl->lock->Keep();
    if (!impl->db || !impl->db->StillAt()) return SaveAgainAtPath();
    if (impl->pending.empty() && !impl->clearAll) return true;
    impl->Commit();
    return true;
  } catch (const std::exception& error) {
    Log::Error(std::string(error.what()) + "; " + std::string(unsaved));
    return false;
  }
}

bool Store::SaveAgainAtPath() {
  if (impl->db) {
    Log::Error("store " + impl->pathText + " was removed or replaced while open; its values go to the file at its path");
    impl->pending = impl->Everything();
    impl->clearAll = true;
    impl->reappeared = true;
    impl->db->Abandon();
    impl->db.reset();
  }
  // The file now at the path is checked as at a start; one refused is left as it is.
  impl->db = std::make_unique<Database>(impl->pathText, &*impl->names);
  impl->Commit();
  return true;
}

}  // namespace eng
