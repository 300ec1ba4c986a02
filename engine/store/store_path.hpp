#pragma once
// The names of a store's files, the one place they are made. The path given is resolved once to the real file it
// leads to (links in its folders and at its last name followed), and every file beside the store is named from
// there: NAME.lock, NAME.log, NAME.log.1, NAME-wal, NAME-shm, NAME-journal, and the folder its file check copies
// into. Whatever the spelling of the path (a link, a way through "..", the absolute path), one file has one set
// of names.
#include <filesystem>
#include <string>

#include "engine/errors/path_target.hpp"

namespace eng {

class StorePath {
 public:
  // Creates nothing. Throws StoreError naming path when it takes no store: it ends in a slash, is longer than the
  // system takes (the whole path or its name, with room for the names beside it), its name ends like a file beside
  // another store, it names one of the program's own streams, a folder or anything but a regular file.
  explicit StorePath(const std::filesystem::path& path);

  // The path as given, which messages name.
  const std::string& Given() const { return given; }
  // The real file, absolute.
  const std::filesystem::path& File() const { return file; }
  const std::filesystem::path& Folder() const { return target.folder; }
  std::filesystem::path Lock() const { return Beside(".lock"); }
  std::filesystem::path Log() const { return Beside(".log"); }
  std::filesystem::path OlderLog() const { return Beside(".log.1"); }
  std::filesystem::path Wal() const { return Beside("-wal"); }
  std::filesystem::path Shm() const { return Beside("-shm"); }
  std::filesystem::path Journal() const { return Beside("-journal"); }
  // A name for mkdtemp: a private folder beside the store for a copy of it to be checked in.
  std::string CheckFolderPattern() const;
  // The name of the copy in that folder.
  static constexpr const char* checkCopy = "s";

  // Whether path reaches the store or a file beside it in any spelling: by its name, where its links lead, or as
  // the same file under another name.
  bool Reaches(const std::filesystem::path& path) const;

 private:
  std::filesystem::path Beside(const char* suffix) const { return file.string() + suffix; }

  std::string given;
  PathTarget target;
  std::filesystem::path file;
};

}  // namespace eng
