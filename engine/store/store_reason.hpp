#pragma once
// The reasons a store names when a file operation fails, one short line each.
#include <string>

struct sqlite3;

namespace eng {

// What a failed system call's error number means: a full disk as such, else the system's own words.
std::string SystemReason(int error);
// What went wrong in db's last call that gave rc: the system's error when the disk failed, else SQLite's message.
std::string SqliteReason(sqlite3* db, int rc);

}  // namespace eng
