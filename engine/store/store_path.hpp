#pragma once
// The names of a store's files, the one place they are made. The path given is resolved once to the real file it
// leads to (links in its folders and at its last name followed), and every file beside the store is named from
// there: NAME.lock, NAME.log, NAME.log.1, NAME-wal, NAME-shm, NAME-journal, and the folder its file check copies
// into. Whatever the spelling of the path (a link, a way through "..", the absolute path), one file has one set
// of names.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/errors/path_target.hpp"

namespace eng {

class StorePath {
 public:
  // The files beside a store, each named by the store's name and the ending Ending gives.
  enum class Side { lock, log, olderLog, wal, shm, journal };
  static constexpr std::array<Side, 6> sides{Side::lock, Side::log, Side::olderLog, Side::wal, Side::shm, Side::journal};
  // Those SQLite keeps beside a database.
  static constexpr std::array<Side, 3> sqliteSides{Side::wal, Side::shm, Side::journal};
  static std::string_view Ending(Side side);

  // Creates nothing. Throws StoreError naming path when it takes no store: it ends in a slash, is longer than the
  // system takes (its name, or any name beside it, the check's copy and the files beside that included), its name
  // ends like a file beside another store, it names one of the program's own streams, a folder or anything but a
  // regular file.
  explicit StorePath(const std::filesystem::path& path);

  // The path as given, which messages name.
  const std::string& Given() const { return given; }
  // The real file, absolute.
  const std::filesystem::path& File() const { return file; }
  const std::filesystem::path& Folder() const { return target.folder; }
  std::filesystem::path Beside(Side side) const { return file.string() + std::string(Ending(side)); }
  std::filesystem::path Lock() const { return Beside(Side::lock); }
  std::filesystem::path Log() const { return Beside(Side::log); }
  std::filesystem::path OlderLog() const { return Beside(Side::olderLog); }
  std::filesystem::path Wal() const { return Beside(Side::wal); }
  std::filesystem::path Shm() const { return Beside(Side::shm); }
  std::filesystem::path Journal() const { return Beside(Side::journal); }

  // The private folder beside the store that its file check copies it into: its name as a pattern for mkdtemp,
  // and whether a name in the store's folder has that shape.
  std::string CheckFolderPattern() const;
  static bool IsCheckFolderName(std::string_view name);
  // The name of the copy in that folder; SQLite's files beside it take the endings of sqliteSides.
  static constexpr std::string_view checkCopy = "s";

  // Whether path reaches the store or a file beside it in any spelling: by its name, where its links lead, or as
  // the same file under another name.
  bool Reaches(const std::filesystem::path& path) const;

 private:
  std::string given;
  PathTarget target;
  std::filesystem::path file;
};

}  // namespace eng
