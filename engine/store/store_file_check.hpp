#pragma once
// What a file at a store's path is, decided before SQLite may recover or change it: nothing there, an empty file,
// or an intact SQLite database with no object of another program's, else refused. The file and its -wal, -shm and
// -journal are only read; a leftover -wal or -journal is judged on a private copy recovered in a temporary folder.
#include <string>

namespace eng {

// Throws StoreError naming path when the file at file (a plain file name) is not a regular file, cannot be read,
// is not an SQLite database, is damaged, or holds another program's objects.
void CheckStoreFile(const std::string& path, const std::string& file);

}  // namespace eng
