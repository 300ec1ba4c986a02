#pragma once
// The reasons a store names when a file operation fails, one short line each.
#include <filesystem>
#include <string>

#include "engine/errors/system_reason.hpp"

struct sqlite3;

namespace eng {

// What went wrong in db's last call that gave rc: the system's error when the disk failed, else SQLite's message.
std::string SqliteReason(sqlite3* db, int rc);

// Why nothing new could be made in folder, from the error of the call that tried: a refused write is the folder's,
// which takes no new file; anything else in SystemReason's words.
std::string NewFileReason(const std::filesystem::path& folder, int error);

}  // namespace eng
