#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preferences file: one SQLite database in WAL mode holding one table of typed rows
// (key, type, value). A transaction either lands whole or not at all, so a crash never
// leaves a half-written store. Main thread only.
class PrefsDatabase {
 public:
  // One pending change: the key's new value, or none to erase the key.
  struct Change {
    std::string_view key;
    const PrefsValue* value = nullptr;
  };
  using RowVisitor = std::function<void(std::string key, PrefsValue value)>;

  // Opens or creates the file at `path`. A file that cannot be opened, fails its integrity
  // check or holds no usable table is moved aside to "<path>.corrupt-<n>" (with its -wal and
  // -shm companions) with a log line, and a new file is made. Returns null, logged, when no
  // usable file can be had; a file held busy by another process is then left in place.
  static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& path);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Calls `visit` for every stored row; a row of unknown form is skipped with a warning.
  void Load(const RowVisitor& visit);

  // Writes, in one transaction, the erasure of every row (when `eraseAll`) followed by
  // `changes`. Returns false, rolled back, when the transaction failed (logged once until a
  // later transaction succeeds).
  bool Apply(bool eraseAll, std::span<const Change> changes);

 private:
  struct CloseConnection {
    void operator()(sqlite3* db) const;
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  PrefsDatabase() = default;
  // Opens, checks and prepares; returns an SQLite result code and, on failure, why.
  int Connect(const std::filesystem::path& path, std::string& reason);
  int Exec(const char* sql);
  int Prepare(const char* sql, Statement& statement);
  int Put(std::string_view key, const PrefsValue& value);
  int Erase(std::string_view key);

  std::unique_ptr<sqlite3, CloseConnection> db_;  // declared first: closed last
  Statement begin_, commit_, rollback_, select_, put_, erase_, eraseAll_;
  bool failing_ = false;  // the last Apply failed
};

}  // namespace engine
