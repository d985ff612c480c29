/*
 * Reaches database files through SQLite directly, on a new connection per call, so that fixtures
 * and checks do not depend on the store. Exec and IntegrityCheck close theirs on return, while
 * Lock hands its connection to the caller; the byte helpers bypass SQLite altogether.
 */
#include "tests/engine/prefs/SqliteFile.h"

#include <sqlite3.h>

#include <fstream>
#include <memory>

#include "engine/core/FileRead.h"

namespace prefs_test {
namespace {

Connection OpenExisting(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  // A missing file is created. SQLite normally sets the handle even when opening fails, so it can
  // still report the error and has to be closed.
  sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  return Connection(raw);
}

}  // namespace

void CloseConnection::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

std::string Exec(const std::filesystem::path& file, const std::string& sql) {
  const Connection db = OpenExisting(file);
  char* error = nullptr;
  if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return "";
  std::string message = error ? error : sqlite3_errmsg(db.get());
  sqlite3_free(error);
  return message;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
  const Connection db = OpenExisting(file);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check", -1, &raw, nullptr) != SQLITE_OK) {
    return sqlite3_errmsg(db.get());
  }
  // Declared after db, so the statement is finalized before its connection closes.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(raw, sqlite3_finalize);
  if (sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errmsg(db.get());
  return reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
}

Connection Lock(const std::filesystem::path& file) {
  Connection db = OpenExisting(file);
  // Closing the connection rolls the transaction back and frees the file.
  sqlite3_exec(db.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  return db;
}

std::string ReadBytes(const std::filesystem::path& file) {
  // A file that cannot be read gives the same "" as an empty one.
  return engine::ReadFileText(file).value_or("");
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace prefs_test
