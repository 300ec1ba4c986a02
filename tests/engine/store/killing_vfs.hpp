/*
 * Places a forwarding layer between SQLite and its default file system. KillAt() copies that file
 * system, replaces its open function and registers the copy as the default; each file opened
 * afterwards gets a method table that passes calls on to the real file. Writes and syncs are first
 * counted against a single plan shared by the whole process, so the count runs across the database
 * and its side files together. KillAt() therefore has to come before the database is opened.
 */
#pragma once
// A seam for kill tests: SQLite's default file system wrapped so that the process ends with SIGKILL right before
// the Nth write or sync of any file SQLite keeps. Meant for a forked child: it is never undone.
#include <sqlite3.h>

#include <csignal>

namespace killingvfs {

enum class Call { write, sync };

namespace detail {

// SQLite keeps the pointer to the registered file system, so wrapped must live as long as the
// process does.
struct Plan {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs wrapped{};
  Call call = Call::write;
  int at = 0;
  int seen = 0;
};

inline Plan& ThePlan() {
  static Plan plan;
  return plan;
}

inline void Count(Call call) {
  Plan& plan = ThePlan();
  // Calls of the other kind do not move the counter, because the first test stops them. With at =
  // 3 the third matching call ends the process; with at = 0 none does.
  if (plan.call == call && ++plan.seen == plan.at) std::raise(SIGKILL);
}

// A file of the wrapped system: SQLite's own file follows it in the same allocation.
struct File {
  // Must stay the first member: SQLite holds a pointer to this part, and Real() casts it back to
  // the whole File.
  sqlite3_file base;
  sqlite3_file* real;
};

inline sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

inline int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
inline int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 at) {
  return Real(f)->pMethods->xRead(Real(f), data, amount, at);
}
inline int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 at) {
  // Counting comes before forwarding, so the fatal write leaves none of its bytes in the file.
  Count(Call::write);
  return Real(f)->pMethods->xWrite(Real(f), data, amount, at);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
inline int Sync(sqlite3_file* f, int flags) {
  Count(Call::sync);
  return Real(f)->pMethods->xSync(Real(f), flags);
}
inline int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
inline int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
inline int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
inline int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
inline int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
inline int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
inline int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// Shared memory calls serve the index of the write-ahead log. They are forwarded uncounted, so
// changes to that index never trigger the kill.
inline int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
inline int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
inline void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
inline int ShmUnmap(sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); }
inline int Fetch(sqlite3_file* f, sqlite3_int64 at, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), at, amount, out);
}
inline int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), at, page);
}

// Version 3 tells SQLite that the shared memory and fetch entries are present, so the real file's
// table must have them too. The entries follow the member order of sqlite3_io_methods.
inline const sqlite3_io_methods methods{3,        &Close,      &Read,        &Write,      &Truncate,
                                        &Sync,    &FileSize,   &Lock,        &Unlock,     &CheckReservedLock,
                                        &FileControl,          &SectorSize,  &DeviceCharacteristics,
                                        &ShmMap,  &ShmLock,    &ShmBarrier,  &ShmUnmap,   &Fetch,
                                        &Unfetch};

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* wrapped = reinterpret_cast<File*>(file);
  // The real file's storage begins right after this header, in the room that szOsFile reserves in
  // KillAt().
  wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  sqlite3_vfs* real = ThePlan().real;
  // The real file system gets its own pointer, not the wrapper's, and its own part of the memory.
  const int rc = real->xOpen(real, name, wrapped->real, flags, outFlags);
  // SQLite closes a file only if its method table is set, even after a failed open. Mirroring the
  // real file's state keeps Close() from being called on a file that never opened.
  wrapped->base.pMethods = wrapped->real->pMethods ? &methods : nullptr;
  return rc;
}

}  // namespace detail

// From now on, this process ends with SIGKILL right before the at-th call of the kind given (counted from 1).
inline void KillAt(Call call, int at) {
  detail::Plan& plan = detail::ThePlan();
  // A null name finds the current default. Call this once per process, since after the
  // registration below the default is the wrapper itself.
  plan.real = sqlite3_vfs_find(nullptr);
  // The copy keeps the other functions, such as deleting files, so these go straight to the real
  // ones and are not counted.
  plan.wrapped = *plan.real;
  plan.wrapped.zName = "killing";
  // SQLite allocates this many bytes for each file, which must hold the header and the real file
  // behind it.
  plan.wrapped.szOsFile = static_cast<int>(sizeof(detail::File)) + plan.real->szOsFile;
  plan.wrapped.xOpen = &detail::Open;
  plan.call = call;
  plan.at = at;
  plan.seen = 0;
  // The 1 makes it the default, so code that opens a database without naming a file system goes
  // through it.
  sqlite3_vfs_register(&plan.wrapped, 1);
}

}  // namespace killingvfs
