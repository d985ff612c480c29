#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/CheckedNumber.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The `type` column of a row. These numbers are the file format: never renumber them.
enum StoredType : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// The companions SQLite keeps beside a database in WAL mode; they move with it.
constexpr std::array<const char*, 2> kCompanions = {"-wal", "-shm"};

// Another process holds the file: it is fine, only not ours to use right now.
bool Busy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLite says the file is damaged or no database of ours: the only failures that set it aside.
bool Damaged(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A "file:" URI naming `path`, every byte outside the plain set percent-encoded.
std::string FileUri(const fs::path& path, std::string_view parameters) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : fs::absolute(path).string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xf];
    }
  }
  uri += '?';
  uri += parameters;
  return uri;
}

// True when the file has a write-ahead log with content beside it.
bool HasLog(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(fs::path(path.string() + "-wal"), error);
  return !error && size > 0;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// Reads the row's value into `value`; false when its type and stored form disagree.
bool ReadValue(sqlite3_stmt* statement, PrefsValue& value) {
  const int form = sqlite3_column_type(statement, 2);
  switch (sqlite3_column_int64(statement, 1)) {
    case kStoredInt: {
      if (form != SQLITE_INTEGER) return false;
      value = ClampToInteger<int>(sqlite3_column_int64(statement, 2));
      return true;
    }
    case kStoredFloat:
      // SQLite keeps no NaN: it stores one as NULL.
      if (form == SQLITE_NULL) {
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
      }
      if (form != SQLITE_FLOAT && form != SQLITE_INTEGER) return false;
      value = NarrowToFloat(sqlite3_column_double(statement, 2));
      return true;
    case kStoredString:
      if (form != SQLITE_TEXT) return false;
      value = std::string(ColumnText(statement, 2));
      return true;
    default:
      return false;
  }
}

// Steps a statement that returns no rows and readies it for its next use.
int Run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_ROW ? SQLITE_DONE : rc;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

// Renames the file and its companions to the first free "<path>.corrupt-<n>"; returns the new
// name, or none when the file could not be moved (or there is none).
std::optional<fs::path> MoveAside(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return std::nullopt;
  for (int n = 1; n < 10000; ++n) {
    const fs::path aside = WithSuffix(path, ".corrupt-" + std::to_string(n));
    bool taken = fs::exists(fs::symlink_status(aside, error));
    for (const char* suffix : kCompanions) {
      taken = taken || fs::exists(fs::symlink_status(WithSuffix(aside, suffix), error));
    }
    if (taken) continue;
    fs::rename(path, aside, error);
    if (error) {
      Log::Error("Preferences: could not move {} aside: {}", path.string(), error.message());
      return std::nullopt;
    }
    for (const char* suffix : kCompanions) {
      const fs::path companion = WithSuffix(path, suffix);
      if (fs::exists(fs::symlink_status(companion, error))) {
        fs::rename(companion, WithSuffix(aside, suffix), error);
      }
    }
    return aside;
  }
  return std::nullopt;
}

}  // namespace

void PrefsDatabase::CloseConnection::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}
void PrefsDatabase::Finalize::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefsDatabase::~PrefsDatabase() = default;

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const fs::path& path, OpenMode mode) {
  std::string reason;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase);
    const int rc = database->Connect(path, reason);
    if (rc == SQLITE_OK) return database;
    database.reset();  // closed before its file is moved
    if (mode == OpenMode::Retry) return nullptr;
    if (!Damaged(rc) || attempt > 0) break;
    const std::optional<fs::path> aside = MoveAside(path);
    if (!aside) break;
    Log::Warning("Preferences file {} is damaged ({}); moved it to {} and starting from defaults",
                 path.string(), reason, aside->string());
  }
  Log::Error("Preferences file {} cannot be written ({}); it is left as it is", path.string(),
             reason);
  return nullptr;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenReadOnly(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    Log::Error("Preferences file {} cannot be read; preferences are kept in memory only",
               path.string());
    return nullptr;
  }
  std::string reason;
  // "mode=ro" still needs the -shm file of a WAL database, which a read-only folder cannot
  // give; "immutable" reads the main file alone, so only when no log holds later commits.
  std::vector<std::string> uris{FileUri(path, "mode=ro")};
  if (!HasLog(path)) uris.push_back(FileUri(path, "immutable=1"));
  for (const std::string& uri : uris) {
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase);
    const int rc = database->ConnectReadOnly(uri, reason);
    if (rc == SQLITE_OK) {
      Log::Warning("Preferences file {} is read-only here; changes are kept in memory",
                   path.string());
      return database;
    }
    if (Busy(rc)) break;  // another process is writing it: reading past its lock could tear
  }
  Log::Error("Preferences file {} could not be used ({}); preferences are kept in memory only",
             path.string(), reason);
  return nullptr;
}

int PrefsDatabase::Check(std::string& reason) {
  Statement check;
  int rc = Prepare("PRAGMA quick_check", check);
  if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) {
    reason = sqlite3_errmsg(db_.get());
    return rc;
  }
  if (const std::string_view verdict = ColumnText(check.get(), 0); verdict != "ok") {
    reason = "integrity check: " + std::string(verdict);
    return SQLITE_CORRUPT;
  }
  return SQLITE_OK;
}

int PrefsDatabase::Connect(const fs::path& path, std::string& reason) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);  // a failed open still hands out a connection to close
  const auto fail = [&](int code) {
    reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    return code;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db_.get(), 1000);
  if ((rc = Check(reason)) != SQLITE_OK) return rc;
  // SQLite opens a file it may not write read-only without a word.
  if (sqlite3_db_readonly(db_.get(), "main") == 1) {
    reason = "the file is read-only";
    return SQLITE_READONLY;
  }

  // The table is checked before the file is switched to WAL, so a file of another shape is
  // moved aside untouched; a new, empty file is switched first and without syncs (it holds
  // nothing to lose), so that making its table costs no rollback journal. WAL with NORMAL
  // sync: a commit is safe from a crash of the game the moment it returns; a power cut may
  // roll back the last commits but never corrupts the file. A file in a scratch data folder is
  // thrown away with the process and is never synced.
  if (IsEmpty() && ((rc = Exec("PRAGMA synchronous=OFF")) != SQLITE_OK ||
                    (rc = Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK))
    return fail(rc);
  if ((rc = Exec(Application::InScratchFolder(path) ? "PRAGMA synchronous=OFF"
                                                    : "PRAGMA synchronous=NORMAL")) != SQLITE_OK)
    return fail(rc);
  if ((rc = Exec(kCreateTable)) != SQLITE_OK) return fail(rc);
  if ((rc = Prepare("SELECT key, type, value FROM prefs", select_)) != SQLITE_OK) {
    fail(rc);
    // The table is there but not ours: the file is no preferences store.
    return rc == SQLITE_ERROR ? SQLITE_NOTADB : rc;
  }
  if ((rc = Prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", put_)) !=
          SQLITE_OK ||
      (rc = Prepare("DELETE FROM prefs WHERE key = ?1", erase_)) != SQLITE_OK ||
      (rc = Prepare("DELETE FROM prefs", eraseAll_)) != SQLITE_OK ||
      (rc = Prepare("BEGIN IMMEDIATE", begin_)) != SQLITE_OK ||
      (rc = Prepare("COMMIT", commit_)) != SQLITE_OK ||
      (rc = Prepare("ROLLBACK", rollback_)) != SQLITE_OK ||
      (rc = Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) {
    return fail(rc);
  }
  return SQLITE_OK;
}

int PrefsDatabase::ConnectReadOnly(const std::string& uri, std::string& reason) {
  readOnly_ = true;
  reason.clear();
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  db_.reset(raw);
  if (rc == SQLITE_OK) rc = Check(reason);
  if (rc == SQLITE_OK) rc = Prepare("SELECT key, type, value FROM prefs", select_);
  if (rc != SQLITE_OK && reason.empty())
    reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
  return rc;
}

bool PrefsDatabase::IsEmpty() {
  Statement count;
  return Prepare("PRAGMA page_count", count) == SQLITE_OK &&
         sqlite3_step(count.get()) == SQLITE_ROW && sqlite3_column_int64(count.get(), 0) == 0;
}

int PrefsDatabase::Exec(const char* sql) {
  return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

int PrefsDatabase::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return rc;
}

void PrefsDatabase::Load(const RowVisitor& visit) {
  sqlite3_stmt* select = select_.get();
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key(ColumnText(select, 0));
    if (PrefsValue value; ReadValue(select, value)) {
      visit(std::move(key), std::move(value));
    } else {
      Log::Warning(
          "Preferences: the stored value of '{}' has an unknown form; it reads as the "
          "default",
          key);
    }
  }
  if (rc != SQLITE_DONE) {
    Log::Error("Preferences: reading the file stopped early: {}", sqlite3_errmsg(db_.get()));
  }
  sqlite3_reset(select);
}

bool PrefsDatabase::Apply(bool eraseAll, std::span<const Change> changes) {
  if (readOnly_) return false;
  int rc = Run(begin_.get());
  if (rc == SQLITE_DONE && eraseAll) rc = Run(eraseAll_.get());
  for (const Change& change : changes) {
    if (rc != SQLITE_DONE) break;
    rc = change.value ? Put(change.key, *change.value) : Erase(change.key);
  }
  if (rc == SQLITE_DONE) rc = Run(commit_.get());
  if (rc == SQLITE_DONE) {
    failing_ = false;
    return true;
  }
  // Logged once per run of failures: the store retries every frame.
  if (!failing_) Log::Error("Preferences: saving failed: {}", sqlite3_errmsg(db_.get()));
  failing_ = true;
  if (!sqlite3_get_autocommit(db_.get())) Run(rollback_.get());
  return false;
}

int PrefsDatabase::Put(std::string_view key, const PrefsValue& value) {
  sqlite3_stmt* put = put_.get();
  int rc = BindText(put, 1, key);
  if (const auto* number = std::get_if<int>(&value)) {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(put, 2, kStoredInt);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(put, 3, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(put, 2, kStoredFloat);
    if (rc == SQLITE_OK) rc = sqlite3_bind_double(put, 3, static_cast<double>(*real));
  } else {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(put, 2, kStoredString);
    if (rc == SQLITE_OK) rc = BindText(put, 3, std::get<std::string>(value));
  }
  return rc == SQLITE_OK ? Run(put) : rc;
}

int PrefsDatabase::Erase(std::string_view key) {
  const int rc = BindText(erase_.get(), 1, key);
  return rc == SQLITE_OK ? Run(erase_.get()) : rc;
}

}  // namespace engine
