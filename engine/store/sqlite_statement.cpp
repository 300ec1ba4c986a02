/*
 * Wraps one prepared statement through its cycle: bind, step through rows while reading columns,
 * reset. SQLite failures in preparing, binding or stepping become StoreError with the store's
 * path.
 */
#include "engine/store/sqlite_statement.hpp"

#include <sqlite3.h>

#include "engine/store/store_error.hpp"
#include "engine/store/store_reason.hpp"

namespace eng {

namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& path) {
  throw StoreError("store " + path + ": " + SqliteReason(db, sqlite3_errcode(db)));
}

}  // namespace

// The path is kept by reference, so the caller's string must outlive the statement.
SqliteStatement::SqliteStatement(sqlite3* db_, const char* sql, const std::string& path_) : db(db_), path(path_) {
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    // The destructor does not run when a constructor throws; finalizing a null statement does
    // nothing.
    sqlite3_finalize(stmt);
    Fail(db, path);
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt); }

void SqliteStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT has SQLite copy the text, so the view need not last until the step.
  if (sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    Fail(db, path);
  }
}

void SqliteStatement::BindInt(int index, long long value) {
  if (sqlite3_bind_int64(stmt, index, value) != SQLITE_OK) Fail(db, path);
}

void SqliteStatement::BindDouble(int index, double value) {
  if (sqlite3_bind_double(stmt, index, value) != SQLITE_OK) Fail(db, path);
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Reset before reporting, so the statement is usable again; the message survives a reset.
  std::string message = "store " + path + ": " + SqliteReason(db, rc);
  Reset();
  throw StoreError(message);
}

void SqliteStatement::Run() {
  // Rows are discarded. If Step throws, it has already reset the statement, so bindings must be
  // set again.
  while (Step()) {
  }
  Reset();
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt);
  // A reset alone keeps the bindings; cleared parameters read as NULL.
  sqlite3_clear_bindings(stmt);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(stmt, column); }

long long SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(stmt, column); }

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  // Asked after the text, since fetching it may convert the value and change its length. The
  // explicit size keeps embedded zeros; NULL gives an empty string.
  const int size = sqlite3_column_bytes(stmt, column);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

}  // namespace eng
