/*
 * Lets the same leaderboard tests run against two boards, a SQLite file in this process and a
 * separate server reached by its URL. SetUp picks one by the test parameter and gives it a hook
 * for work that needs frames. Stores answer through callbacks, so Await and Top run frames until
 * the answer is there or time runs out. To change stored data behind a store's back, both boards
 * write SQL directly to the database.
 */
#include "tests/leaderboard/BoardFixture.h"

#include <sqlite3.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/codec/LocalClock.h"
#include "versus/leaderboard/EmbeddedLeaderboardStore.h"
#include "versus/leaderboard/ServerLeaderboardStore.h"

namespace {

class EmbeddedBoard final : public Board {
 public:
  explicit EmbeddedBoard(const std::string& dataDir)
      : path_(dataDir + "/" + EmbeddedLeaderboardStore::kFileName) {}

  std::unique_ptr<LeaderboardStore> NewPlayer(const std::string& id) override {
    // The generator is shared through a pointer, so copies of the lambda go on with one sequence,
    // and the fixed seed makes that sequence repeatable. The upper bound is exclusive: a call with
    // (0, 10) gives 0 to 9, and high has to be greater than low.
    auto random = std::make_shared<std::mt19937>(77);
    return std::make_unique<EmbeddedLeaderboardStore>(path_, id, [random](int low, int high) {
      return std::uniform_int_distribution<int>(low, high - 1)(*random);
    });
  }
  void AgeLastDrift(int minutes) override {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(LocalClock::Now().time_since_epoch())
            .count();
    // The mark is kept in seconds, so an age of 10 minutes is stored as now - 600.
    Exec("UPDATE meta SET value = " + std::to_string(now - minutes * 60) +
         " WHERE key = 'drifted'");
  }
  void SetSeedCups(int cups) override {
    Exec("UPDATE user SET amount_cup = " + std::to_string(cups) + " WHERE seeded = 1");
  }
  void StartUpkeep(LeaderboardStore& store) override { Wait(store, &LeaderboardStore::DriftIfDue); }
  void Restart(LeaderboardStore& store) override { Wait(store, &LeaderboardStore::SeedOnce); }

  // Set by the fixture: runs frames until a completion arrives.
  std::function<void(LeaderboardStore&, void (LeaderboardStore::*)(LeaderboardStore::Done))> wait;

 private:
  void Wait(LeaderboardStore& store, void (LeaderboardStore::*call)(LeaderboardStore::Done)) {
    wait(store, call);
  }
  // Opens a connection of its own beside the store's, so it waits up to a second if the file is
  // locked.
  void Exec(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    sqlite3_busy_timeout(db, 1000);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  std::string path_;
};

class ServedBoard final : public Board {
 public:
  std::string error() const override { return server_.error(); }
  std::unique_ptr<LeaderboardStore> NewPlayer(const std::string&) override {
    // The token is kept per server URL. Without it the next store starts as an unknown player,
    // which is why the id plays no part here.
    engine::PlayerPrefs::DeleteKey("LeaderboardToken " + server_.url());  // a new install
    return std::make_unique<ServerLeaderboardStore>(server_.url());
  }
  void AgeLastDrift(int minutes) override {
    server_.Sql("UPDATE marks SET at = now() - interval '" + std::to_string(minutes) +
                " minutes' WHERE key = 'drifted'");
  }
  void SetSeedCups(int cups) override {
    server_.Sql("UPDATE users SET amount_cup = " + std::to_string(cups) + " WHERE seeded");
  }
  // Reading the board is what sets off the server's upkeep, so the store passed in is not needed.
  void StartUpkeep(LeaderboardStore&) override { read(); }
  void Restart(LeaderboardStore&) override {
    server_.Kill();
    server_.Start();
  }

  std::function<void()> read;

 private:
  testing_support::LeaderboardServer server_;
};

}  // namespace

void BoardTest::SetUp() {
  const std::string kind = GetParam();
  if (kind == "embedded") {
    auto board = std::make_unique<EmbeddedBoard>(dataDir_.path());
    board->wait = [this](LeaderboardStore& store,
                         void (LeaderboardStore::*call)(LeaderboardStore::Done)) {
      const auto error =
          Await([&](LeaderboardStore::Done done) { (store.*call)(std::move(done)); });
      EXPECT_FALSE(error) << error->message;
    };
    board_ = std::move(board);
  } else {
    auto board = std::make_unique<ServedBoard>();
    // `board` is moved from below, but the object stays where it is, so the raw pointer remains
    // good. The hook is a member of that same object and goes away with it.
    ServedBoard* raw = board.get();
    board->read = [this, raw] {
      auto reader = raw->NewPlayer("reader");
      Top(*reader);
    };
    board_ = std::move(board);
  }
  // A board that failed to start ends the test here, before its body runs.
  ASSERT_EQ(board_->error(), "");
}

void BoardTest::TearDown() {
  engine::Platform::SetHttp(std::make_unique<engine::CurlHttpClient>(false));
  board_.reset();
}

// The limit is fifteen seconds of real time, because a server doesn't follow the frame clock. The
// condition is tested first, so one that already holds costs no frame. The short sleep leaves
// other threads and processes time to work.
bool BoardTest::RunUntil(const std::function<bool()>& finished) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!finished()) {
    if (std::chrono::steady_clock::now() > until) return false;
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// An empty result means success. A timeout comes back as an error, so callers have just one thing
// to check.
std::optional<BoardError> BoardTest::Await(
    const std::function<void(LeaderboardStore::Done)>& call) {
  bool finished = false;
  std::optional<BoardError> result;
  call([&](const std::optional<BoardError>& error) {
    finished = true;
    result = error;
  });
  if (!RunUntil([&] { return finished; })) return BoardError{"timed out", true};
  return result;
}

// On an error or a timeout the failure is recorded and the list comes back empty. The checks are
// the non-fatal kind, since gtest's fatal ones can't be used in a function that returns a value.
std::vector<BoardRow> BoardTest::Top(LeaderboardStore& store) {
  bool finished = false;
  std::vector<BoardRow> rows;
  store.ReadTop([&](const std::variant<std::vector<BoardRow>, BoardError>& result) {
    finished = true;
    if (const auto* got = std::get_if<std::vector<BoardRow>>(&result))
      rows = *got;
    else
      ADD_FAILURE() << std::get<BoardError>(result).message;
  });
  EXPECT_TRUE(RunUntil([&] { return finished; }));
  return rows;
}
