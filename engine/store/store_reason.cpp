#include "engine/store/store_reason.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

// The error of the last failed system call on the database's -wal or journal, else on its file, as SQLite keeps it
// there; 0 when none is kept.
int FileError(sqlite3* db) {
  for (const int pointer : {SQLITE_FCNTL_JOURNAL_POINTER, SQLITE_FCNTL_FILE_POINTER}) {
    sqlite3_file* file = nullptr;
    int error = 0;
    if (sqlite3_file_control(db, "main", pointer, &file) == SQLITE_OK && file && file->pMethods &&
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0)
      return error;
  }
  return 0;
}

}  // namespace

std::string SqliteReason(sqlite3* db, int rc) {
  if (!db) return sqlite3_errstr(rc);
  const int code = sqlite3_errcode(db) & 0xff;
  if (code == SQLITE_FULL) return SystemReason(ENOSPC);
  // A failed write leaves its error with the file, not always with the connection.
  int error = sqlite3_system_errno(db);
  if (error == 0 && code == SQLITE_IOERR) error = FileError(db);
  if (error != 0 && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_READONLY))
    return std::string(sqlite3_errmsg(db)) + ": " + SystemReason(error);
  return sqlite3_errmsg(db);
}

std::string NewFileReason(const std::filesystem::path& folder, int error) {
  if (error == EACCES || error == EPERM || error == EROFS)
    return "the folder " + folder.string() + " takes no new file (" + std::strerror(error) + ")";
  return SystemReason(error);
}

}  // namespace eng
