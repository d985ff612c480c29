/*
 * Keeps the board's rows in PostgreSQL through libpqxx. Prepare has to come first, since the other
 * calls need its tables. Register stores a token's hash beside a new user id, Write finds the
 * document to change through that hash, and Top reads the ranking after moving the seeded rows
 * when that is due. Each of them runs its work through WithConnection, in a transaction that is
 * rolled back if an exception leaves before the commit.
 */
#include "server/leaderboard/BoardDatabase.h"

#include <sys/random.h>

#include <pqxx/pqxx>
#include <utility>

#include "versus/leaderboard/rules/BoardRules.h"
#include "versus/leaderboard/rules/SeedPlayers.h"

namespace {

// IF NOT EXISTS lets this run at every start without touching tables already there. The partial
// index has the same filter and order as the ranking query in Top, so the two should change
// together.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
  id text COLLATE "C" PRIMARY KEY,
  name text,
  country text,
  has_country boolean NOT NULL DEFAULT false,
  amount_cup integer,
  seeded boolean NOT NULL DEFAULT false);
CREATE INDEX IF NOT EXISTS users_top ON users (amount_cup DESC, id) WHERE amount_cup IS NOT NULL;
CREATE TABLE IF NOT EXISTS tokens (
  token_hash bytea PRIMARY KEY,
  user_id text COLLATE "C" NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS marks (
  key text PRIMARY KEY,
  at timestamptz NOT NULL);
)sql";

// The stored form of a token.
constexpr const char* kHash = "sha256(convert_to($1, 'UTF8'))";

std::string SecureHex(std::size_t bytes) {
  std::string raw(bytes, '\0');
  std::size_t got = 0;
  // getrandom may return fewer bytes than asked for, so the loop carries on from where the last
  // call stopped.
  while (got < raw.size()) {
    const ssize_t n = getrandom(raw.data() + got, raw.size() - got, 0);
    if (n <= 0) throw std::runtime_error("no secure random source");
    got += static_cast<std::size_t>(n);
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char b : raw) {
    // A plain char may be negative and would then give a negative index. Byte 0xA7 becomes 'a'
    // (10) and then '7'.
    const auto v = static_cast<unsigned char>(b);
    hex += kDigits[v >> 4];
    hex += kDigits[v & 15];
  }
  return hex;
}

}  // namespace

BoardDatabase::BoardDatabase(std::string conninfo, int connections)
    : pool_(std::move(conninfo), connections), random_(std::random_device{}()) {}

template <class F>
auto BoardDatabase::WithConnection(F&& work) {
  // The work may run twice, so it must not use up what it captures. A broken connection is
  // discarded before its lease ends, which keeps it out of the idle list; a second break, or any
  // other exception, goes to the caller.
  for (int attempt = 0;; ++attempt) {
    ConnectionPool::Lease lease = pool_.Acquire();
    try {
      return work(*lease);
    } catch (const pqxx::broken_connection&) {
      lease.Discard();
      if (attempt > 0) throw;
    }
  }
}

int BoardDatabase::Random(int low, int high) {
  std::lock_guard lock(randomMutex_);
  // The distribution includes both of its ends, so high is exclusive here: Random(0, 3) gives 0, 1
  // or 2. Low must be less than high.
  return std::uniform_int_distribution<int>(low, high - 1)(random_);
}

void BoardDatabase::Prepare() {
  WithConnection([this](pqxx::connection& c) {
    pqxx::work tx(c);
    tx.exec("SELECT pg_advisory_xact_lock(7261)");  // one schema change at a time
    tx.exec(kSchema);
    // The insert returns a row only when the 'seeded' mark was not there yet, so later starts skip
    // the block. Mark and players are committed together; a failure halfway leaves neither, and
    // the next start seeds again.
    const pqxx::result seeded = tx.exec(
        "INSERT INTO marks (key, at) VALUES ('seeded', now()) ON CONFLICT DO NOTHING RETURNING "
        "key");
    if (!seeded.empty()) {
      int position = 0;
      for (const SeedPlayer& seed : SeedPlayers()) {
        const CupBand band = SeedCupBand(position++);
        tx.exec_params(
            "INSERT INTO users (id, name, country, has_country, amount_cup, seeded)"
            " VALUES ($1, $2, $3, true, $4, true)"
            " ON CONFLICT (id) DO UPDATE SET name = EXCLUDED.name, country = EXCLUDED.country,"
            " has_country = true, amount_cup = EXCLUDED.amount_cup, seeded = true",
            GenerateUserId(seed.name), std::string(seed.name), std::string(seed.country),
            Random(band.low, band.high));
      }
      // Starts the drift clock. Top only updates this row and never creates it, so without it no
      // drift would ever be due.
      tx.exec("INSERT INTO marks (key, at) VALUES ('drifted', now()) ON CONFLICT DO NOTHING");
    }
    tx.commit();
  });
}

std::string BoardDatabase::Register() {
  // 32 bytes make 64 hex digits, the exact length that BearerToken accepts.
  const std::string token = SecureHex(32);
  // The id is drawn apart from the token, so neither can be worked out from the other. No users
  // row is made yet; the first Write does that.
  const std::string id = "u" + SecureHex(16);
  WithConnection([&](pqxx::connection& c) {
    pqxx::work tx(c);
    tx.exec_params(
        std::string("INSERT INTO tokens (token_hash, user_id) VALUES (") + kHash + ", $2)", token,
        id);
    tx.commit();
  });
  return token;
}

bool BoardDatabase::Write(const std::string& token, const DocumentWrite& w) {
  // The flags $6, $4 and $7 say which fields were named, so a country set to null differs from one
  // left out: the first clears the stored country, the second keeps it. No row comes back for an
  // unknown token or a seeded document, and both give false.
  return WithConnection([&](pqxx::connection& c) {
    pqxx::work tx(c);
    // The owner's id comes from the token alone; a document missing so far is made with the
    // written fields only.
    const pqxx::result done = tx.exec_params(
        std::string("INSERT INTO users (id, name, country, has_country, amount_cup)"
                    " SELECT t.user_id, $2, $3, $4, $5 FROM tokens t WHERE t.token_hash = ") +
            kHash +
            " ON CONFLICT (id) DO UPDATE SET"
            " name = CASE WHEN $6 THEN EXCLUDED.name ELSE users.name END,"
            " country = CASE WHEN $4 THEN EXCLUDED.country ELSE users.country END,"
            " has_country = users.has_country OR $4,"
            " amount_cup = CASE WHEN $7 THEN EXCLUDED.amount_cup ELSE users.amount_cup END"
            " WHERE NOT users.seeded"
            " RETURNING id",
        token, w.setName ? std::optional<std::string>(w.name) : std::nullopt,
        w.setCountry ? w.country : std::nullopt, w.setCountry,
        w.setCups ? std::optional<int>(w.amountCup) : std::nullopt, w.setName, w.setCups);
    tx.commit();
    return !done.empty();
  });
}

std::vector<TopEntry> BoardDatabase::Top(const std::string& token) {
  return WithConnection([&](pqxx::connection& c) {
    pqxx::work tx(c);
    // The update both tests and claims the drift. Of two calls at once, the second waits for the
    // row, then finds the new time and changes nothing. However long the board went unread, a
    // single drift is made.
    const pqxx::result due = tx.exec(
        "UPDATE marks SET at = now() WHERE key = 'drifted'"
        " AND at <= now() - make_interval(secs => " +
        std::to_string(board_rules::kDriftIntervalSeconds) + ") RETURNING key");
    if (!due.empty()) {
      const pqxx::result seeded = tx.exec(
          "SELECT id, amount_cup FROM users WHERE seeded AND amount_cup >= 0 ORDER BY id FOR "
          "UPDATE");
      const board_rules::RandomRange random = [this](int low, int high) {
        return Random(low, high);
      };
      for (const pqxx::row& row : seeded)
        tx.exec_params("UPDATE users SET amount_cup = $2 WHERE id = $1", row[0].as<std::string>(),
                       board_rules::DriftCups(row[1].as<int>(), random));
    }
    // A token that matches no user makes the comparison null, which coalesce turns into false.
    // Equal cups are ordered by id, so ties keep a steady order between calls.
    const pqxx::result top = tx.exec_params(
        std::string("SELECT u.name, u.country, u.has_country, u.amount_cup,"
                    " coalesce(u.id = (SELECT user_id FROM tokens WHERE token_hash = ") +
            kHash +
            "), false)"
            " FROM users u WHERE u.amount_cup IS NOT NULL"
            " ORDER BY u.amount_cup DESC, u.id LIMIT $2",
        token, board_rules::kTopCount);
    tx.commit();
    std::vector<TopEntry> entries;
    for (const pqxx::row& row : top) {
      TopEntry e;
      // A document first made by a write of cups alone has no name.
      if (!row[0].is_null()) e.name = row[0].as<std::string>();
      if (!row[1].is_null()) e.country = row[1].as<std::string>();
      e.hasCountry = row[2].as<bool>();
      e.amountCup = row[3].as<int>();
      e.own = row[4].as<bool>();
      entries.push_back(std::move(e));
    }
    return entries;
  });
}
