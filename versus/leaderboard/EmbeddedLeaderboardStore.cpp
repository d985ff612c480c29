/*
 * Keeps the leaderboard in a local SQLite file and answers through posted callbacks, as a remote
 * board would. Reads and writes of the player's row open the file on demand, while seeding and
 * drift wait in a queue if it is not open yet. Each change runs inside Transaction, which commits
 * all of it or none, and Finish turns the outcome into a callback. The SQL itself runs on the
 * calling thread before the method returns; only the completion is deferred. The meta table holds
 * the times of the seeding and of the last drift.
 */
#include "versus/leaderboard/EmbeddedLeaderboardStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/save/codec/LocalClock.h"
#include "versus/leaderboard/rules/BoardRules.h"
#include "versus/leaderboard/rules/SeedPlayers.h"

namespace {

// has_country tells a country stored as none from one never written, since both leave the country
// column NULL. The partial index has the same filter and order as the query in ReadTop, so the top
// rows can be read without sorting the table. IF NOT EXISTS lets this run at every opening.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS user ("
    " id TEXT PRIMARY KEY, name TEXT, country TEXT, has_country INTEGER NOT NULL DEFAULT 0,"
    " amount_cup INTEGER, seeded INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS user_top ON user (amount_cup DESC, id)"
    " WHERE amount_cup IS NOT NULL;"
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL);";

// One prepared statement, finalised with the object.
class Statement {
 public:
  // A failed prepare leaves s_ null. Step then reports SQLITE_ERROR, so the failure surfaces at
  // the first Step or Run and the binds before it need no checks.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return s_ != nullptr; }
  // SQLITE_TRANSIENT makes SQLite copy the text, so binding a temporary string is fine. An empty
  // optional becomes NULL, not an empty text. Parameter numbers start at 1, while the column
  // numbers below start at 0.
  Statement& Text(int i, const std::optional<std::string>& v) {
    if (v)
      sqlite3_bind_text64(s_, i, v->data(), v->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else
      sqlite3_bind_null(s_, i);
    return *this;
  }
  Statement& Int(int i, std::optional<std::int64_t> v) {
    if (v)
      sqlite3_bind_int64(s_, i, *v);
    else
      sqlite3_bind_null(s_, i);
    return *this;
  }
  // Ready to run again with new values.
  Statement& Reset() {
    // A reset keeps the old bindings, so a reused statement must bind every parameter that
    // changes.
    sqlite3_reset(s_);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return s_ ? sqlite3_step(s_) : SQLITE_ERROR; }
  // Meant for statements that return no rows: a SELECT that finds one gives SQLITE_ROW and counts
  // as failed here.
  bool Run() { return Step() == SQLITE_DONE; }
  std::optional<std::string> ColumnText(int c) const {
    if (sqlite3_column_type(s_, c) == SQLITE_NULL) return std::nullopt;
    // The text is fetched before its byte count, so the count belongs to the UTF-8 form. Building
    // from the length keeps any zero bytes inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s_, c)));
  }
  std::optional<std::int64_t> ColumnInt(int c) const {
    if (sqlite3_column_type(s_, c) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_int64(s_, c);
  }

 private:
  sqlite3_stmt* s_ = nullptr;
};

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(LocalClock::Now().time_since_epoch())
      .count();
}

// Whether the file holds no page yet (a new file).
bool IsEmpty(sqlite3* db) {
  Statement count(db, "PRAGMA page_count");
  return count.Step() == SQLITE_ROW && count.ColumnInt(0) == 0;
}

bool Has(const std::vector<std::string>& fields, std::string_view field) {
  return std::ranges::find(fields, field) != fields.end();
}

}  // namespace

void EmbeddedLeaderboardStore::Close::operator()(sqlite3* db) const {
  // The v2 close tolerates statements that are still open and finishes once the last of them is
  // finalised.
  sqlite3_close_v2(db);
}

EmbeddedLeaderboardStore::EmbeddedLeaderboardStore(const std::filesystem::path& path,
                                                   std::string ownId,
                                                   board_rules::RandomRange random)
    : path_(path), ownId_(std::move(ownId)), random_(std::move(random)) {
  // In a scratch folder the opening is put off until the first read or write of the board, so a
  // run that never uses the board creates no file.
  if (!engine::Application::InScratchFolder(path_)) OpenForUse();
}

// Opens the file once, and on failure sets it aside and tries again with a new one. The flag is
// set before the attempt, so a board that cannot be opened is not retried on every call; later
// calls report openError_ instead.
void EmbeddedLeaderboardStore::OpenForUse() {
  if (opened_) return;
  opened_ = true;
  std::string reason;
  if (!Open(path_, reason)) {
    engine::Log::Warning("Leaderboard: '{}' cannot be read as a board ({}); starting a new one",
                         path_.string(), reason);
    // The handle is closed before its file is renamed.
    db_.reset();
    std::error_code ignored;
    std::filesystem::rename(path_, path_.string() + ".corrupt", ignored);
    // These companions belong to the file just moved away; left in place they could be applied to
    // the new database.
    for (const char* companion : {"-wal", "-shm"})
      std::filesystem::remove(path_.string() + companion, ignored);
    if (!Open(path_, reason)) {
      db_.reset();
      openError_ = "cannot open the leaderboard file: " + reason;
      engine::Log::Error("Leaderboard: {}", openError_);
    }
  }
  // Runs even when opening failed, so that queued work still reports an error to its callback. The
  // queue is emptied first, and since opened_ is already true, upkeep requested from inside the
  // work runs directly.
  for (const auto& work : std::exchange(upkeep_, {})) work();
}

void EmbeddedLeaderboardStore::Upkeep(std::function<void()> work) {
  if (opened_)
    work();
  else
    upkeep_.push_back(std::move(work));
}

EmbeddedLeaderboardStore::~EmbeddedLeaderboardStore() = default;

bool EmbeddedLeaderboardStore::Open(const std::filesystem::path& path, std::string& reason) {
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Taken over before the result is checked, because SQLite usually returns a handle even when
  // opening fails, and that handle has to be closed as well.
  db_.reset(raw);
  if (rc != SQLITE_OK) {
    reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return false;
  }
  // Waits up to 1000 milliseconds for a lock held by another connection before giving up.
  sqlite3_busy_timeout(raw, 1000);
  char* error = nullptr;
  // WAL with NORMAL sync: a crash of the game loses no commit; a power cut may roll the last
  // ones back but never corrupts the file. A new file holds nothing to lose, so it is switched
  // to WAL without syncs; a file in a scratch data folder (thrown away with the process) is
  // never synced.
  const bool scratch = engine::Application::InScratchFolder(path);
  const bool empty = IsEmpty(raw);
  if ((empty && sqlite3_exec(raw, "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL;", nullptr,
                             nullptr, &error) != SQLITE_OK) ||
      sqlite3_exec(raw,
                   scratch ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF;"
                           : "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;",
                   nullptr, nullptr, &error) != SQLITE_OK ||
      sqlite3_exec(raw, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
    reason = error ? error : "unknown error";
    // sqlite3_exec allocates the message, so it is copied into reason and then freed; freeing null
    // does nothing.
    sqlite3_free(error);
    return false;
  }
  return true;
}

// Returns nothing on success and the error text otherwise. The work reports failure by returning
// false, which rolls back everything it did. Its Statements are local to it and so are finalised
// before COMMIT or ROLLBACK runs.
std::optional<std::string> EmbeddedLeaderboardStore::Transaction(
    const std::function<bool()>& work) {
  if (!db_) return openError_;
  sqlite3* db = db_.get();
  // IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not
  // halfway through the work.
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return std::string(sqlite3_errmsg(db));
  if (work() && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
    return std::nullopt;
  // Read before the ROLLBACK, which would replace the connection's last message.
  std::string error = sqlite3_errmsg(db);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return error;
}

// Posts the callback instead of calling it, so a caller never sees its completion run inside its
// own request. An empty callback is allowed.
void EmbeddedLeaderboardStore::Finish(Done done, std::optional<std::string> error) const {
  scope_.Post([done = std::move(done), error = std::move(error)] {
    if (!done) return;
    if (error)
      done(BoardError{*error, false});
    else
      done(std::nullopt);
  });
}

void EmbeddedLeaderboardStore::WriteOwn(const User& user, Done done) {
  OpenForUse();
  // REPLACE drops the old row and inserts a new one, so all columns are given. has_country is 1
  // even when the country is none, which records that the field was written.
  Finish(std::move(done), Transaction([&] {
           Statement put(db_.get(),
                         "INSERT OR REPLACE INTO user (id, name, country, has_country,"
                         " amount_cup, seeded) VALUES (?1, ?2, ?3, 1, ?4, 0)");
           return put.Text(1, ownId_)
               .Text(2, user.name)
               .Text(3, user.country)
               .Int(4, user.amountCup)
               .Run();
         }));
}

void EmbeddedLeaderboardStore::MergeOwn(const User& user, const std::vector<std::string>& fields,
                                        Done done) {
  const bool name = Has(fields, "name");
  const bool country = Has(fields, "country");
  const bool cups = Has(fields, "amountCup");
  OpenForUse();
  Finish(std::move(done), Transaction([&] {
           // Makes sure the row exists, since an UPDATE on a missing id changes nothing and still
           // succeeds. A row made here starts with no name, country or cups.
           Statement make(db_.get(), "INSERT OR IGNORE INTO user (id) VALUES (?1)");
           if (!make.Text(1, ownId_).Run()) return false;
           // Each named field takes its new value; the others keep theirs.
           Statement merge(db_.get(),
                           "UPDATE user SET"
                           " name = CASE WHEN ?2 THEN ?3 ELSE name END,"
                           " country = CASE WHEN ?4 THEN ?5 ELSE country END,"
                           " has_country = CASE WHEN ?4 THEN 1 ELSE has_country END,"
                           " amount_cup = CASE WHEN ?6 THEN ?7 ELSE amount_cup END"
                           " WHERE id = ?1");
           // The flags bind as 0 or 1. With only "amountCup" named, ?2 and ?4 are 0 and ?6 is 1,
           // so the cups change while name, country and has_country keep their values.
           return merge.Text(1, ownId_)
               .Int(2, name)
               .Text(3, user.name)
               .Int(4, country)
               .Text(5, user.country)
               .Int(6, cups)
               .Int(7, user.amountCup)
               .Run();
         }));
}

// Queries at once and posts the finished list, so writes made after this call do not appear in it.
// Documents without cups are left out, and equal cups are ordered by id, which keeps places steady
// between reads.
void EmbeddedLeaderboardStore::ReadTop(TopDone done) {
  OpenForUse();
  std::vector<BoardRow> rows;
  std::optional<std::string> error;
  if (!db_) {
    error = openError_;
  } else {
    Statement top(db_.get(),
                  "SELECT id, name, country, has_country, amount_cup FROM user"
                  " WHERE amount_cup IS NOT NULL ORDER BY amount_cup DESC, id LIMIT ?1");
    top.Int(1, board_rules::kTopCount);
    int rc = SQLITE_ERROR;
    while ((rc = top.Step()) == SQLITE_ROW) {
      BoardRow row;
      row.own = top.ColumnText(0) == ownId_;
      row.document.name = top.ColumnText(1);
      row.document.hasCountry = top.ColumnInt(3).value_or(0) != 0;
      row.document.country = top.ColumnText(2);
      if (const auto cups = top.ColumnInt(4)) row.document.amountCup = static_cast<int>(*cups);
      rows.push_back(std::move(row));
    }
    // Any end other than SQLITE_DONE means the list was cut short, so the error is reported in
    // place of the partial rows.
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_.get());
  }
  scope_.Post([done = std::move(done), rows = std::move(rows), error = std::move(error)] {
    if (!done) return;
    if (error)
      done(BoardError{*error, false});
    else
      done(rows);
  });
}

void EmbeddedLeaderboardStore::SeedOnce(Done done) {
  // The lambda is mutable so that the callback can be moved out of it; it is meant to run once.
  Upkeep([this, done = std::move(done)]() mutable { Seed(std::move(done)); });
}

// The mark and all rows share one transaction. If any row fails, the mark is rolled back too, and
// a later call can seed again.
void EmbeddedLeaderboardStore::Seed(Done done) {
  Finish(std::move(done), Transaction([&] {
           Statement mark(db_.get(),
                          "INSERT OR IGNORE INTO meta (key, value) VALUES ('seeded', ?1)");
           if (!mark.Int(1, NowSeconds()).Run()) return false;
           // IGNORE leaves the count of changed rows at 0 when the mark was already there; the old
           // board then stays untouched and the call succeeds.
           if (sqlite3_changes(db_.get()) == 0) return true;  // seeded before
           // A fresh board drifts first an hour after its seeding.
           Statement drifted(db_.get(),
                             "INSERT OR IGNORE INTO meta (key, value) VALUES ('drifted', ?1)");
           if (!drifted.Int(1, NowSeconds()).Run()) return false;
           int position = 0;
           // One statement for every row: preparing it costs more than running it.
           Statement put(db_.get(),
                         "INSERT OR REPLACE INTO user (id, name, country, has_country,"
                         " amount_cup, seeded) VALUES (?1, ?2, ?3, 1, ?4, 1)");
           for (const SeedPlayer& seed : SeedPlayers()) {
             // The band follows from the position in the list, so reordering the seed players
             // changes the cups they draw.
             const CupBand band = SeedCupBand(position++);
             if (!put.Reset()
                      .Text(1, GenerateUserId(seed.name))
                      .Text(2, std::string(seed.name))
                      .Text(3, std::string(seed.country))
                      .Int(4, random_(band.low, band.high))
                      .Run())
               return false;
           }
           return true;
         }));
}

void EmbeddedLeaderboardStore::DriftIfDue(Done done) {
  Upkeep([this, done = std::move(done)]() mutable { Drift(std::move(done)); });
}

// Moves every seeded player's cups by one step if the interval has passed. However long the gap,
// it is a single step, because the mark is set to the present time and missed intervals are not
// made up.
void EmbeddedLeaderboardStore::Drift(Done done) {
  Finish(std::move(done), Transaction([&] {
           const std::int64_t now = NowSeconds();
           Statement last(db_.get(), "SELECT value FROM meta WHERE key = 'drifted'");
           // A board with no mark counts as due. One that drifted too recently ends here as a
           // success, with nothing changed.
           if (last.Step() == SQLITE_ROW &&
               now - last.ColumnInt(0).value_or(0) < board_rules::kDriftIntervalSeconds)
             return true;
           Statement stamp(db_.get(),
                           "INSERT OR REPLACE INTO meta (key, value) VALUES ('drifted', ?1)");
           if (!stamp.Int(1, now).Run()) return false;
           // The comparison with 0 also filters out NULL cups, so the value read below is always
           // present. The player's own row has seeded = 0 and never drifts.
           Statement seeded(db_.get(),
                            "SELECT id, amount_cup FROM user WHERE seeded = 1 AND amount_cup >= 0"
                            " ORDER BY id");
           // All rows are collected before any is updated, so the updates cannot disturb the query
           // that is still walking the table.
           std::vector<std::pair<std::string, int>> steps;
           while (seeded.Step() == SQLITE_ROW)
             steps.emplace_back(*seeded.ColumnText(0), static_cast<int>(*seeded.ColumnInt(1)));
           for (const auto& [id, cups] : steps) {
             Statement put(db_.get(), "UPDATE user SET amount_cup = ?2 WHERE id = ?1");
             // One failed update returns false and rolls back the new mark with the other steps,
             // leaving the drift still due.
             if (!put.Text(1, id).Int(2, board_rules::DriftCups(cups, random_)).Run()) return false;
           }
           return true;
         }));
}
