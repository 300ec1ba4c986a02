#pragma once
// The reasons a store names when a file operation fails, one short line each.
#include <string>

#include "engine/errors/system_reason.hpp"

struct sqlite3;

namespace eng {

// What went wrong in db's last call that gave rc: the system's error when the disk failed, else SQLite's message.
std::string SqliteReason(sqlite3* db, int rc);

}  // namespace eng
