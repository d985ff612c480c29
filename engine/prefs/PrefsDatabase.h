#pragma once

#include <cstdint>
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

  // How Open treats a file it cannot use.
  enum class OpenMode : std::uint8_t {
    // A file SQLite finds damaged (SQLITE_CORRUPT, SQLITE_NOTADB, a failed integrity check) or
    // whose table has another shape is moved aside to "<path>.corrupt-<n>" (with its -wal and
    // -shm companions), logged, and a new file is made. Any other failure (a read-only folder,
    // a full disk, an I/O error, a file held by another process, a folder in the way) leaves
    // the file untouched and yields null, logged.
    Create,
    // A later attempt on a file that could not be used before: nothing is moved aside and a
    // failure yields null without a log line.
    Retry,
  };

  // Opens or creates the file at `path` for reading and writing.
  static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& path,
                                             OpenMode mode = OpenMode::Create);
  // Opens the file for reading only (in a read-only folder too); null, logged, when it cannot
  // be read. Apply always fails on such a database.
  static std::unique_ptr<PrefsDatabase> OpenReadOnly(const std::filesystem::path& path);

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
  // Opens `uri` read-only, checks it and prepares the reading statement.
  int ConnectReadOnly(const std::string& uri, std::string& reason);
  int Check(std::string& reason);
  int Exec(const char* sql);
  int Prepare(const char* sql, Statement& statement);
  // Whether the file holds no page yet (a new file).
  bool IsEmpty();
  int Put(std::string_view key, const PrefsValue& value);
  int Erase(std::string_view key);

  std::unique_ptr<sqlite3, CloseConnection> db_;  // declared first: closed last
  Statement begin_, commit_, rollback_, select_, put_, erase_, eraseAll_;
  bool failing_ = false;   // the last Apply failed
  bool readOnly_ = false;  // opened by OpenReadOnly
};

}  // namespace engine
