#pragma once

// A SQLite file layer over the default one that counts the syncs and fails on request, as a full
// disk or a failing drive would; while it lives it is SQLite's default, so every connection opened
// goes through it. One at a time.
namespace prefs_test {

class FaultyVfs {
 public:
  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  // Every write fails with SQLITE_FULL (the disk is full).
  bool diskFull = false;
  // Every read fails with SQLITE_IOERR_READ (the drive fails).
  bool readsFail = false;
  // Writes refused while diskFull was set.
  int refusedWrites = 0;
  // Syncs to the disk asked for, of any file.
  int syncs = 0;
};

}  // namespace prefs_test
