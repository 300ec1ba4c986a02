#pragma once
// A prepared SQLite statement, reset after each use so it can run again.
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteStatement {
 public:
  // Throws StoreError naming `path` when the SQL does not prepare.
  SqliteStatement(sqlite3* db, const char* sql, const std::string& path);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1.
  void BindText(int index, std::string_view text);
  void BindInt(int index, long long value);
  void BindDouble(int index, double value);
  // Advances to the next row: true when there is one, false when done. Throws StoreError on failure.
  bool Step();
  // Runs to completion, then resets.
  void Run();
  // Clears bindings and rewinds.
  void Reset();

  // Columns of the current row, numbered from 0.
  int ColumnType(int column) const;
  long long ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

 private:
  sqlite3* db;
  sqlite3_stmt* stmt = nullptr;
  const std::string& path;
};

}  // namespace eng
