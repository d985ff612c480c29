/*
 * Runs the leaderboard client over a fake store, with a clock the test sets and the player's
 * record in the preferences. A call of the client is recorded by the fake at once and answered on
 * a later frame, so the tests run a few frames before they look at pages, logs or errors. Starting
 * the client already makes calls of its own, which is why several tests clear the recorded calls
 * first. The last two tests cover the install's id and the country read from a locale.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/LocalClock.h"
#include "foundation/save/codec/RankingStamp.h"
#include "tests/leaderboard/FakeStore.h"
#include "tests/support/EngineTest.h"
#include "versus/leaderboard/CloudStoreManager.h"
#include "versus/leaderboard/Country.h"
#include "versus/leaderboard/InstallId.h"

namespace {

using std::chrono::minutes;

// Holds the clock and the fake board's state outside the client, so both outlast a client that is
// destroyed and made again within one test.
class CloudStoreManagerTest : public testing_support::EngineTest {
 protected:
  CloudStoreManagerTest() {
    // Reads `now_` at each call, so a test moves time by assigning to it.
    LocalClock::SetNowSource([this] { return now_; });
    engine::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
  }
  // The source refers to this fixture, so it must be taken out before the fixture is gone.
  ~CloudStoreManagerTest() override { LocalClock::SetNowSource({}); }

  // The client over the fake board, woken and started.
  CloudStoreManager& Client() {
    auto* object = engine::GameObject::Create("CloudStoreManager");
    auto& client = object->AddComponent<CloudStoreManager>();
    // The store and the country are set before the first frame, so the start already uses the fake
    // and does not depend on the machine's locale.
    client.SetStore(std::make_unique<FakeStore>(board_));
    client.currentCountryCode = "US";
    Frames(2);
    return client;
  }
  PlayerPersistentData& data() { return *PlayerPersistentData::instance(); }
  // Reads the board; the page, or none when no page came.
  std::optional<RankingPage> Read(CloudStoreManager& client) {
    std::optional<RankingPage> page;
    // The completion writes to a local variable, so the frames that deliver the answer must run
    // before this method returns.
    client.GetDataUser([&](const RankingPage& p) { page = p; });
    Frames(3);
    return page;
  }

  LocalClock::TimePoint now_ = LocalDateTime{2024, 3, 7, 15, 10, 5}.ToTimePoint();
  FakeStore::State board_;
};

TEST_F(CloudStoreManagerTest, AFreshInstallSeedsOnceAndDriftsAfterAnHour) {
  engine::Ref<CloudStoreManager> client = Client();
  // The start asks for the drift before the seeding, and both stamps below take the moment of that
  // start.
  EXPECT_EQ(board_.calls, (std::vector<std::string>{"drift", "seed"}));
  EXPECT_EQ(data().createUsersRanking(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("TimeUpdateRanking"), "3/7/2024 3:10:05 PM");
  EXPECT_EQ(engine::PlayerPrefs::GetString("TimeResetRanking"), "3/7/2024 3:10:05 PM");

  struct Case {
    int minutesLater;
    bool drifts;
  };
  // The limit is inclusive: 59 minutes after the stamp nothing is asked for, at 60 the drift is.
  // Neither start seeds again, as the first one left its mark in the record.
  for (const Case c : {Case{59, false}, Case{60, true}}) {
    engine::Object::Destroy(&client->gameObject());  // the next app run
    // Lets the destruction take effect before the next client is made.
    Frames(1);
    board_.calls.clear();
    now_ = LocalDateTime{2024, 3, 7, 15, 10, 5}.ToTimePoint() + minutes(c.minutesLater);
    // Puts the stamp back, so both cases count from 3:10:05 PM.
    data().SetLastTimeUpdateRanking(*ParseRankingStamp("3/7/2024 3:10:05 PM"));
    client = Client();
    EXPECT_EQ(board_.calls,
              c.drifts ? std::vector<std::string>{"drift"} : std::vector<std::string>{})
        << c.minutesLater;
  }
}

TEST_F(CloudStoreManagerTest, StampsRoundTripInTheirOneForm) {
  // Month first, no leading zero in month, day or hour, and a 12-hour clock: the text must come
  // back exactly as it was read.
  for (const char* stamp :
       {"3/7/2024 3:10:05 PM", "1/1/2025 12:05:09 AM", "12/31/2023 12:00:00 PM"}) {
    const auto moment = ParseRankingStamp(stamp);
    ASSERT_TRUE(moment) << stamp;
    EXPECT_EQ(FormatRankingStamp(*moment), stamp);
  }
  EXPECT_EQ(ParseRankingStamp("3/7/2024 3:10:05 PM")->hour, 15);
  // Twelve is the odd hour of this clock: 12 AM is hour 0, 12 PM is hour 12.
  EXPECT_EQ(ParseRankingStamp("1/1/2025 12:05:09 AM")->hour, 0);
  EXPECT_EQ(ParseRankingStamp("1/1/2025 12:05:09 PM")->hour, 12);
  // A stamp of another form reads as the default moment, so the drift is due.
  engine::PlayerPrefs::SetString("TimeUpdateRanking", "07.03.2024 15:10");
  EXPECT_EQ(data().LastTimeUpdateRanking(), *ParseRankingStamp("6/18/2023 10:23:32 AM"));
}

// A country that is present but null stays null, while a missing one becomes an empty text.
// Missing cups count as 0. A document with no field at all gives a row without name or country,
// and one with cups but no name gets a made-up name.
TEST_F(CloudStoreManagerTest, RowsAreBuiltFromTheFieldsPresent) {
  BoardDocument whole;
  whole.name = "Ann";
  whole.amountCup = 10;
  whole.hasCountry = true;
  whole.country = std::nullopt;
  EXPECT_EQ(CloudStoreManager::RowFromDocument(whole), User(std::nullopt, "Ann", 10));
  BoardDocument noCountry;
  noCountry.name = "Ann";
  noCountry.amountCup = 10;
  EXPECT_EQ(CloudStoreManager::RowFromDocument(noCountry), User("", "Ann", 10));
  BoardDocument nameOnly;
  nameOnly.name = "Ann";
  EXPECT_EQ(CloudStoreManager::RowFromDocument(nameOnly), User("", "Ann", 0));
  BoardDocument none;
  EXPECT_EQ(CloudStoreManager::RowFromDocument(none), User(std::nullopt, std::nullopt, 0));
  BoardDocument cupsOnly;
  cupsOnly.amountCup = 7;
  const User a = CloudStoreManager::RowFromDocument(cupsOnly);
  const User b = CloudStoreManager::RowFromDocument(cupsOnly);
  ASSERT_TRUE(a.name && b.name);
  EXPECT_EQ(a.name->rfind("player", 0), 0u);
  EXPECT_EQ(a.name->size(), 12u);  // "player" and six digits
  EXPECT_NE(a.name, b.name);       // drawn anew on every read
  EXPECT_EQ(a.amountCup, 7);
}

// Walks through the cases for the own row: found in the list, where its place is its position
// counted from 1, or missing from it, where the place is estimated from the cups of place 50.
TEST_F(CloudStoreManagerTest, TheOwnRowIsListedOrEstimated) {
  CloudStoreManager& client = Client();
  data().SetName("Me");
  data().SetPlayerCup(120);
  // Drops the calls made by the start, so only those of the read are compared.
  board_.calls.clear();

  board_.rows = {Row("A", 900), Row("Me", 120, "US", true), Row("B", 50)};
  auto page = Read(client);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->ownListed);
  EXPECT_EQ(page->own.place, 2);
  ASSERT_EQ(page->rows.size(), 3u);
  EXPECT_EQ(page->rows[2].place, 3);
  EXPECT_EQ(board_.calls, std::vector<std::string>{"top"});

  // Listed without a country: the own document is written whole again.
  board_.rows = {Row("Me", 120, std::nullopt, true)};
  board_.calls.clear();
  Read(client);
  // The write follows the read without being asked for, and takes the country from the client, not
  // from the row.
  EXPECT_EQ(board_.calls, (std::vector<std::string>{"top", "write"}));
  EXPECT_EQ(board_.written.back(), User("US", "Me", 120));

  // Fewer than 50 rows and none of them own: place 151.
  board_.rows = {Row("A", 900)};
  page = Read(client);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->ownListed);
  EXPECT_EQ(page->own.place, 151);
  EXPECT_EQ(page->own.user.name, "Me");

  // A full list whose place 50 has fewer cups than the player: still after the list.
  board_.rows.clear();
  for (int i = 0; i < 50; ++i) board_.rows.push_back(Row("P" + std::to_string(i), 100));
  page = Read(client);
  ASSERT_TRUE(page);
  // 120 cups are 120 percent of place 50's 100, and 151 - 120 would be 31, so the place is held at
  // 51.
  EXPECT_EQ(page->own.place, 51);

  data().SetPlayerCup(0);
  page = Read(client);
  ASSERT_TRUE(page);
  // This place is drawn at random, so only its range can be checked.
  EXPECT_GE(page->own.place, 500);
  EXPECT_LE(page->own.place, 999);
}

TEST_F(CloudStoreManagerTest, AFailedReadIsLoggedAndEndsThere) {
  CloudStoreManager& client = Client();
  // Set after the start, so it is the read that fails; the fake looks at the error when it
  // answers.
  board_.error = BoardError{"Connection refused", true};
  bool done = false;
  std::optional<BoardError> failed;
  // Exactly one of the two functions is expected to run: the page's must stay silent when the read
  // fails.
  client.GetDataUser([&](const RankingPage&) { done = true; },
                     [&](const BoardError& e) { failed = e; });
  Frames(3);
  EXPECT_FALSE(done);
  ASSERT_TRUE(failed);
  EXPECT_TRUE(failed->unreachable);
  EXPECT_TRUE(log_.Contains("Error load ranking Connection refused"));
}

TEST_F(CloudStoreManagerTest, WritesCarryTheRecordAndTheirCompletionsOnlyLog) {
  CloudStoreManager& client = Client();
  data().SetName("  A name much longer than sixteen  ");
  data().SetPlayerCup(340);
  board_.calls.clear();
  // Both calls are made in the same frame, without waiting for the first answer, and must reach
  // the store in this order.
  client.CreateDataUser();
  client.UpdateDataUser({"amountCup"});
  EXPECT_TRUE(board_.calls.size() == 2u);  // issued at once
  Frames(2);
  EXPECT_EQ(board_.calls, (std::vector<std::string>{"write", "merge amountCup"}));
  // The record's name is trimmed and then cut to 16 characters before it is sent.
  EXPECT_EQ(board_.written.front(), User("US", "A name much long", 340));
  EXPECT_TRUE(log_.Contains("Create New User"));
  EXPECT_TRUE(log_.Contains("Update Data User"));
  // A failed write has no callback to report to, so the log is the only place where it shows.
  board_.error = BoardError{"HTTP status 400", false};
  client.UpdateDataUser({"amountCup"});
  Frames(2);
  EXPECT_TRUE(log_.Contains("Error Update Data User: HTTP status 400"));
}

TEST(InstallIdTest, OneRandomIdPerInstallKeptInThePreferences) {
  // Declared before the engine and so destroyed after it: the folder outlasts the engine that uses
  // it.
  testing_support::TempDir dir;
  engine::Engine engine;
  engine::PlayerPrefs::Open(dir.path());
  const std::string id = InstallId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(InstallId(), id);
  EXPECT_EQ(engine::PlayerPrefs::GetString("InstallId"), id);
  engine::PlayerPrefs::SetString("InstallId", "x'; DROP TABLE user;--");
  // A stored text that does not have the form of an id is not handed out.
  EXPECT_NE(InstallId(), "x'; DROP TABLE user;--");
  EXPECT_NE(RandomHex(16), RandomHex(16));
}

// The country is the part after the underscore, raised to capitals, with encoding and modifier
// left off. A locale without that part, or with one that is not two letters, gives none.
TEST(CountryTest, TheCountryComesFromTheLocale) {
  EXPECT_EQ(Country::FromLocale("pt_BR.UTF-8")->countryCode, "BR");
  EXPECT_EQ(Country::FromLocale("en_us")->countryCode, "US");
  EXPECT_EQ(Country::FromLocale("de_DE@euro")->countryCode, "DE");
  for (const char* none : {"C", "POSIX", "en", "en_USA.UTF-8", "en_1X", ""})
    EXPECT_FALSE(Country::FromLocale(none)) << none;
}

}  // namespace
