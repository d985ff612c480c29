#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace prefs_test {

struct CloseConnection {
  void operator()(sqlite3* db) const;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

// Raw access to a database file behind the store's back, for fixtures and checks.
// Runs `sql` on the file; returns SQLite's error text, or "" on success.
std::string Exec(const std::filesystem::path& file, const std::string& sql);
// The first line of PRAGMA integrity_check ("ok" for a sound file), or the open error.
std::string IntegrityCheck(const std::filesystem::path& file);
// A connection holding an exclusive transaction on the file until it is closed, as another
// process would.
Connection Lock(const std::filesystem::path& file);

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace prefs_test
