#pragma once
// The key-value store: int, float and text values under text keys, kept in an SQLite file.
// Writes are visible to reads at once and are committed together by Save; until then they live in memory, outside
// any transaction. A store closed or killed before Save keeps its last committed values. A read of another kind
// than the one stored gives the default, and so does an int read of a stored integer outside the int range or of a
// stored number that is not whole. One open store owns its path and its file (through the lock file NAME.lock beside
// it and a lock on the file itself): opening it again, by any name, in this process or another, is refused while it
// is open, even when the file was removed or replaced; no other program reads or writes the file meanwhile. Its
// files are named by StorePath, after the real file the path leads to.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/text.hpp"
#include "engine/store/store_error.hpp"
#include "engine/store/store_path.hpp"

namespace eng {

class Store {
 public:
  // Opens or creates the store file (its folders too); ":memory:" gives a store that lives in memory only. The path
  // is a plain file name, never a URI. Throws StoreError naming the path when StorePath refuses it, when the file is
  // not a readable, writable, intact store, holds another program's objects, or is open, or when a file beside it
  // is not of its kind; a file refused is left byte for byte as it was, with its -wal, -shm and -journal, and a
  // failed first open leaves no file or folder it made. A first open killed at any point leaves files the next
  // open takes. Holding the lock, an open removes the check folders a killed check left beside the store.
  explicit Store(const std::filesystem::path& path);
  // Opens the store at names, resolved already (a start hands on the names it checked).
  explicit Store(StorePath names);
  // Discards what was not saved.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // $XDG_DATA_HOME/dogflow/store.db, else ~/.local/share/dogflow/store.db.
  static std::filesystem::path DefaultPath();
  // The store the game uses: the one given to OpenGlobal, else the one at DefaultPath, opened on first use.
  // Engine::Reset closes it, discarding what was not saved.
  static Store& Global();
  // Closes the global store (discarding what was not saved) and opens the one at path in its place.
  static Store& OpenGlobal(const std::filesystem::path& path);
  static Store& OpenGlobal(StorePath names);

  const std::filesystem::path& Path() const;
  // The names of the store's files; throws InvalidOperation for the store in memory.
  const StorePath& Names() const;

  int GetInt(std::u16string_view key, int defaultValue = 0) const;
  float GetFloat(std::u16string_view key, float defaultValue = 0.0f) const;
  String GetString(std::u16string_view key, std::u16string_view defaultValue = {}) const;

  void SetInt(std::u16string_view key, int value);
  void SetFloat(std::u16string_view key, float value);
  void SetString(std::u16string_view key, std::u16string_view value);

  bool HasKey(std::u16string_view key) const;
  void DeleteKey(std::u16string_view key);
  void DeleteAll();
  // Commits every change since the last save in one transaction. When that fails (a full disk), logs one error,
  // keeps the file as last saved and the changes pending, and returns false; it never throws. When the file at the
  // path is no longer the one open (removed or replaced), logs an error and writes every value into the file now at
  // the path once that is checked as at an open; a file refused is left as it is and the values are kept for the
  // next save.
  bool Save();
  // The last save of a run, at its end: as Save, but a failure says that the values changed since the last save
  // are lost, since no save follows.
  bool SaveAtQuit();
  // A save into a file that took the path during the run never lowers the int stored there under key.
  void KeepHighest(std::u16string_view key);

 private:
  // Save, with what a failed save's error says of the values.
  bool SaveOrLog(std::string_view unsaved);
  bool SaveAgainAtPath();

  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace eng
