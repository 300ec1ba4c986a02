#include "engine/store/store_reason.hpp"

#include <sqlite3.h>

#include <cerrno>

namespace eng {

std::string SqliteReason(sqlite3* db, int rc) {
  if (!db) return sqlite3_errstr(rc);
  const int code = sqlite3_errcode(db) & 0xff;
  if (code == SQLITE_FULL) return SystemReason(ENOSPC);
  const int error = sqlite3_system_errno(db);
  if (error != 0 && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_READONLY))
    return std::string(sqlite3_errmsg(db)) + ": " + SystemReason(error);
  return sqlite3_errmsg(db);
}

}  // namespace eng
