/*
 * Puts a thin layer between SQLite and its default file layer so that tests can make reads or
 * writes fail and count syncs. Open wraps each real file in a handle whose method table points at
 * the functions here; they consult the active FaultyVfs and otherwise forward to the real handle.
 * The constructor makes the layer SQLite's default and the destructor gives that place back, so
 * connections to be tested must be opened in between.
 */
#include "tests/engine/prefs/FaultyVfs.h"

#include <sqlite3.h>

#include <cstdlib>

namespace prefs_test {
namespace {

// Null while no FaultyVfs lives; the file functions check for that, so a handle still open
// afterwards simply forwards.
FaultyVfs* g_active = nullptr;
sqlite3_vfs* g_real = nullptr;

// Our file handle, followed in memory by the real layer's.
struct File {
  // Must stay the first member: SQLite holds a pointer to this base, and Real casts it back to
  // File.
  sqlite3_file base;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real();
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  if (g_active && g_active->readsFail) return SQLITE_IOERR_READ;
  return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // Refuses before anything reaches the real file, so its content stays as it was.
  if (g_active && g_active->diskFull) {
    ++g_active->refusedWrites;
    return SQLITE_FULL;
  }
  return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  // Counted before forwarding, so a sync that then fails is counted as well.
  if (g_active) ++g_active->syncs;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  // No memory-mapped reads: every read goes through Read.
  static_cast<void>(f), static_cast<void>(offset), static_cast<void>(amount);
  *out = nullptr;
  // Success with a null page tells SQLite that no mapping is available, and it falls back to an
  // ordinary read.
  return SQLITE_OK;
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* self = reinterpret_cast<File*>(file);
  // SQLite closes a handle whose methods are set even when opening failed, so this must be null
  // until the real file is known to need closing.
  self->base.pMethods = nullptr;
  const int rc = g_real->xOpen(g_real, name, self->real(), flags, outFlags);
  // Follows the real handle and not rc, because the real layer may set its methods on a failed
  // open, and then it still has to be closed.
  if (self->real()->pMethods) self->base.pMethods = &kMethods;
  return rc;
}

sqlite3_vfs MakeVfs() {
  // Starts as a copy, so deleting, path handling, time and the rest keep the real layer's
  // functions; only opening is replaced.
  sqlite3_vfs vfs = *g_real;
  vfs.zName = "faulty";
  // SQLite allocates this many bytes per file, so it must cover our File and the real handle that
  // real() finds right behind it.
  vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
  vfs.pNext = nullptr;
  vfs.xOpen = Open;
  return vfs;
}

}  // namespace

FaultyVfs::FaultyVfs() {
  // Built once, on first use, and static because SQLite keeps the pointer to it after
  // registration, beyond the life of one FaultyVfs.
  static sqlite3_vfs vfs = [] {
    sqlite3_initialize();
    g_real = sqlite3_vfs_find(nullptr);
    return MakeVfs();
  }();
  // The switches are reached through one global pointer, so a second live object would take over
  // the first one's files.
  if (g_active) std::abort();
  g_active = this;
  sqlite3_vfs_register(&vfs, 1);
}

FaultyVfs::~FaultyVfs() {
  // Registering the real layer again as default moves it back to the front; the faulty one stays
  // registered under its name.
  sqlite3_vfs_register(g_real, 1);
  g_active = nullptr;
}

}  // namespace prefs_test
