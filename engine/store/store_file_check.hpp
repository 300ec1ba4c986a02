#pragma once
// What is at a store's path and beside it, decided before SQLite may recover or change anything: at the path
// nothing, an empty file, or an intact SQLite database with no object of another program's; beside it, at the
// names of its -wal, -shm and -journal, nothing or files of SQLite's own kind, else refused. Everything is only
// read; a leftover -wal or -journal is judged on a private copy recovered in a folder made beside the store (the
// same file system, no temporary folder needed) and removed after.
#include "engine/store/store_path.hpp"

namespace eng {

// Throws StoreError naming the store when a file at its -wal, -shm or -journal name is not a regular file of one
// name holding nothing or what SQLite writes there.
void CheckSideFiles(const StorePath& names);

// Throws StoreError naming the store when the file is not a regular file, cannot be read, is not an SQLite
// database, is damaged, or holds another program's objects.
void CheckStoreFile(const StorePath& names);

}  // namespace eng
