#pragma once
// The first bytes by which SQLite's own files are known: a database begins with its header, and the files SQLite
// keeps beside one (-wal, -shm, -journal) with a mark of their kind, or are empty.
#include <sys/types.h>

#include <string_view>

#include "engine/store/store_path.hpp"

namespace eng {

// The first 16 bytes of an SQLite database, its terminating zero included.
inline constexpr std::string_view sqliteHeader{"SQLite format 3", 16};

// Whether the file open at fd begins with sqliteHeader.
bool BeginsWithSqliteHeader(int fd);

// Whether the file open at fd, size bytes long, is empty or begins with the mark of the file SQLite keeps at side,
// one of StorePath::sqliteSides.
bool HoldsSideMark(int fd, off_t size, StorePath::Side side);

}  // namespace eng
