/*
 * Checks the player store as a whole: its defaults, the rules on single values, its start-up work
 * and what survives a relaunch. Values sit in PlayerPrefs, and MakeStore creates the store that
 * reads them. Start-up work reads the clock and the stored deal flags, so tests that concern it
 * prepare both before calling MakeStore. Relaunch ends the current store but keeps the
 * preferences, which lets a test create the next one on the same data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/Notifications.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/codec/IntArrayText.h"
#include "tests/support/game/FoundationTest.h"

namespace {

using engine::PlayerPrefs;
using Store = PlayerPersistentData;

class PlayerDataStoreTest : public FoundationTest {};

TEST_F(PlayerDataStoreTest, FreshProfileReadsEveryDefault) {
  Store& s = MakeStore();
  // One row of the table. The read is a function, so it runs inside the checking loop and its
  // result can be compared as text whatever its type.
  struct Case {
    const char* what;
    std::function<std::string()> read;
    std::string expected;
  };
  // Booleans come out as 1 or 0, which is why Sound and UsingTicket rows expect digits.
  auto str = [](auto v) { return std::to_string(v); };
  auto moment = [](const LocalDateTime& m) { return FormatMoment(m); };
  // The functions hold the store by reference and must not outlive this test. Some rows join
  // several reads, as ShopItemOwned does: one item, the size, followed by DOLL0 gives 1DOLL0.
  const Case cases[] = {
      {"Coin", [&] { return str(s.Coin()); }, "0"},
      {"Energy", [&] { return str(s.Energy()); }, "5"},
      {"cup", [&] { return str(s.PlayerCup()); }, "0"},
      {"prevRank", [&] { return str(s.PlayerPrevRank()); }, "0"},
      {"RankType", [&] { return str(s.PlayerRank()); }, "0"},
      {"MissionProgressType", [&] { return str(s.MissionProgressType()); }, "0"},
      {"MissionProgressIndex", [&] { return str(s.MissionProgressIndex()); }, "0"},
      {"MissionProgressAmount", [&] { return str(s.MissionProgress()); }, "0"},
      {"Spin", [&] { return str(s.Spin()); }, "0"},
      {"BestScore", [&] { return str(s.getBestScore(0)) + "/" + str(s.getBestScore(7)); }, "0/0"},
      {"Ticket", [&] { return moment(s.TicketTriggeredTime()); }, "2017:12:20:0:0:0"},
      {"DailySpin", [&] { return moment(s.DailySpin()); }, "2017:12:20:0:0:0"},
      {"DailyReward", [&] { return FormatDailyReward(s.DailyReward()); }, "2017:12:20:-1"},
      {"ShopItemOwned",
       [&] { return str(s.listShopItemOwned().size()) + s.listShopItemOwned()[0]; }, "1DOLL0"},
      {"ShopItemTempOwned",
       [&] { return str(s.shopItemTempOwned().size()) + s.shopItemTempOwned()[0]; }, "1DOLL0"},
      {"UsingTicket", [&] { return str(s.isUsingTicket()); }, "0"},
      {"Sound", [&] { return str(s.Sound()); }, "1"},
      {"Vibration", [&] { return str(s.Vibration()); }, "1"},
      {"Slow", [&] { return str(s.Slow()); }, "1"},
      {"RewardedLevelPlayToday", [&] { return str(s.RewardedLevelPlayToday()); }, "0"},
      {"LevelFinishCount", [&] { return str(s.CountFinishLevel()); }, "0"},
      {"TutorialState", [&] { return str(static_cast<int>(s.TutorialState())); }, "0"},
      {"CustomFaceSlotOwned", [&] { return s.customFaceSlotState(); }, "22000000000000"},
      {"PickedCustomFaceIndex", [&] { return str(s.pickedCustomFace()); }, "-1"},
      {"LastDollID", [&] { return str(s.LastDollID()); }, "0"},
      {"LastVehicleID", [&] { return str(s.LastVehicleID()); }, "-1"},
      {"LastKitID", [&] { return str(s.LastKitID()); }, "-1"},
      {"DollBotID", [&] { return str(s.BotDollID()); }, "0"},
      {"DollBotName", [&] { return s.BotDollName(); }, "DollBot"},
      {"TimeUpdateRanking", [&] { return moment(s.LastTimeUpdateRanking()); },
       "2023:6:18:10:23:32"},
      {"TimeResetRanking", [&] { return moment(s.LastTimeResetRanking()); }, "2023:6:18:10:23:32"},
      {"LastBGId", [&] { return str(s.LastBGId()); }, "0"},
      {"LastPlatformId", [&] { return str(s.LastPlatformId()); }, "0"},
      {"LastShapeId", [&] { return str(s.LastShapeId()); }, "0"},
      {"createUsersRanking", [&] { return str(s.createUsersRanking()); }, "0"},
      {"CanShowRate", [&] { return str(s.CanShowRate()); }, "0"},
      {"AmountPlay", [&] { return str(s.AmountPlay()); }, "0"},
      {"AmountPlayOnline", [&] { return str(s.AmountPlayOnline()); }, "0"},
      {"AmountUnlock", [&] { return str(s.AmountUnlock()); }, "0"},
      {"DailyDeal", [&] { return str(s.DailyDeal()); }, "0"},
      {"KIT1..3",
       [&] { return str(s.KitAmount("KIT1") + s.KitAmount("KIT2") + s.KitAmount("KIT3")); }, "0"},
      {"watched", [&] { return str(s.getTotalWatched("DOLL3")); }, "0"},
      {"doll 0 owned", [&] { return str(s.hasShopItem("DOLL0", 0)); }, "1"},
  };
  // The row's label is printed on failure, since the values alone would not tell which key is
  // wrong.
  for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;
  // The start-up work stored the four deal flags; nothing else was written by the reads.
  EXPECT_EQ(PlayerPrefs::GetString("DailyDealBought"), "AQAAAAAAAAAAAAAAAAAAAAA=");
  // Coin was read in the table, so an existing key here would mean that the getter had stored its
  // default.
  EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
}

TEST_F(PlayerDataStoreTest, NameIsDrawnAnewUntilOneIsStored) {
  Store& s = MakeStore();
  // With no stored name, each call draws a new one, so a caller that needs a lasting name must
  // store it with SetName.
  const std::string first = s.Name();
  const std::string second = s.Name();
  EXPECT_NE(first, second);
  for (const auto& name : {first, second}) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    ASSERT_EQ(name.rfind("player", 0), 0u) << name;
    // Skips the six letters of player and leaves the number, which lies from 1000000 up to but not
    // including 9999999.
    const long number = std::stol(name.substr(6));
    EXPECT_GE(number, 1000000);
    EXPECT_LT(number, 9999999);
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
  s.SetName("Bob");
  EXPECT_EQ(s.Name(), "Bob");
}

TEST_F(PlayerDataStoreTest, ValuesWithRulesOfTheirOwn) {
  Store& s = MakeStore();
  // Energy is capped when it is written: 9 is stored as 5, while 2 is within the limit and is
  // kept.
  s.SetEnergy(9);
  EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 5);
  s.SetEnergy(2);
  EXPECT_EQ(s.Energy(), 2);

  PlayerPrefs::SetInt("Coin", -3);
  // Reading a negative count does more than return 0, it also writes the 0 back. The fallback of
  // 99 in the next check tells a stored 0 from a missing key.
  EXPECT_EQ(s.Coin(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", 99), 0);

  // The first call answers true and sets the flag as a side effect, so a second caller in the same
  // profile gets false.
  EXPECT_TRUE(s.firstTime());
  EXPECT_FALSE(s.firstTime());
  EXPECT_EQ(PlayerPrefs::GetInt("firstTime"), 1);

  // A boolean reads true only for exactly 1.
  PlayerPrefs::SetInt("UsingTicket", 2);
  EXPECT_FALSE(s.isUsingTicket());
  // The flag is necessary but not sufficient. The ticket's start time counts too, and with none
  // stored it reads as 20 December 2017.
  s.SetUsingTicket(true);
  EXPECT_EQ(PlayerPrefs::GetInt("UsingTicket"), 1);
  EXPECT_FALSE(s.isUsingTicket()) << "the default start lies long past";
}

TEST_F(PlayerDataStoreTest, DatesRoundTripAndMalformedReadsAsDefault) {
  Store& s = MakeStore();
  // One-digit parts show that the colon form writes no leading zeros: 9:05 is stored as 9:5:0.
  const LocalDateTime moment{2024, 3, 7, 9, 5, 0};
  s.SetTicketTriggeredTime(moment);
  EXPECT_EQ(PlayerPrefs::GetString("Ticket"), "2024:3:7:9:5:0");
  EXPECT_EQ(s.TicketTriggeredTime(), moment);
  // The ranking times use another form, month first with a 12-hour clock, so 21:05 becomes 9:05:00
  // PM.
  s.SetLastTimeUpdateRanking({2024, 3, 7, 21, 5, 0});
  EXPECT_EQ(PlayerPrefs::GetString("TimeUpdateRanking"), "3/7/2024 9:05:00 PM");
  // The stamp keeps the date and its number but drops the time of day.
  s.SetDailyReward({{2024, 3, 7, 0, 0, 0}, 2});
  EXPECT_EQ(PlayerPrefs::GetString("DailyReward"), "2024:3:7:2");

  // Four kinds of damage: too few parts, no date at all, 30 February, and month 13 with day 40. A
  // bad text is replaced as a whole, so the daily reward gives -1 and does not keep the valid 1 at
  // its end.
  PlayerPrefs::SetString("Ticket", "2024:3:7");
  PlayerPrefs::SetString("DailySpin", "garbage");
  PlayerPrefs::SetString("DailyReward", "2024:2:30:1");
  PlayerPrefs::SetString("TimeResetRanking", "13/40/2023 10:23:32 AM");
  EXPECT_EQ(s.TicketTriggeredTime(), (LocalDateTime{2017, 12, 20, 0, 0, 0}));
  EXPECT_EQ(s.DailySpin(), (LocalDateTime{2017, 12, 20, 0, 0, 0}));
  EXPECT_EQ(s.DailyReward(), (DailyRewardStamp{{2017, 12, 20, 0, 0, 0}, -1}));
  EXPECT_EQ(s.LastTimeResetRanking(), (LocalDateTime{2023, 6, 18, 10, 23, 32}));
}

TEST_F(PlayerDataStoreTest, StartUpReschedulesTheFiveRemindersAndSetsToday) {
  // The cast to a reference throws if another kind of service is in place, so the test cannot pass
  // without inspecting real data.
  auto& service = dynamic_cast<engine::DesktopNotifications&>(engine::Notifications::service());
  engine::LocalNotification leftOver;
  leftOver.title = "left over";
  // Gives the start-up something to cancel. If it were not removed, six notifications would be
  // pending and not five.
  engine::Notifications::Schedule(leftOver);
  // Set before the store is made, because start-up takes today from this clock. Half a minute
  // before midnight, today must still be 7 March, with the time cut to zero and not rounded to the
  // next day.
  now_ = LocalDateTime{2024, 3, 7, 23, 59, 30}.ToTimePoint();
  Store& s = MakeStore();
  EXPECT_EQ(service.cancelAllCount(), 1);
  ASSERT_EQ(service.pending().size(), 5u);
  const int days[] = {1, 2, 4, 6, 8};
  const char* titles[] = {"Daily Login Reward", "Are you bored?", "Wanna look even cooler?",
                          "Hey! I miss you!", "Have you heard of the skin?"};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& n = service.pending()[i];
    // The delays are whole days from scheduling: 1, 2, 4, 6 and 8, in the order in which the
    // reminders were added.
    EXPECT_EQ(n.delay, std::chrono::days(days[i]));
    EXPECT_EQ(n.title, titles[i]);
    EXPECT_FALSE(n.text.empty());
    EXPECT_EQ(n.smallIconColor, glm::vec4(0.0f, 0.6f, 1.0f, 1.0f));
  }
  EXPECT_EQ(service.pending()[1].text, "You can customize the face to troll others");
  EXPECT_EQ(s.today, (LocalDateTime{2024, 3, 7, 0, 0, 0}));
}

TEST_F(PlayerDataStoreTest, DailyDealArrayThatIsNotFourFlagsStartsAsFourZeros) {
  // A well-formed array of the wrong length. Its flags are discarded, not padded with a zero to
  // make four.
  const std::vector<std::int32_t> three{1, 1, 1};
  const std::vector<std::int32_t> bought{1, 0, 1, 0};
  struct Case {
    std::string stored;
    std::array<int, 4> expected;
  };
  const Case cases[] = {
      {"", {0, 0, 0, 0}},
      {"%%%not base64", {0, 0, 0, 0}},
      {EncodeIntArray(three), {0, 0, 0, 0}},
      {EncodeIntArray(bought), {1, 0, 1, 0}},
  };
  for (const auto& c : cases) {
    // Has to come before MakeStore, since the flags are loaded during start-up.
    PlayerPrefs::SetString("DailyDealBought", c.stored);
    Store& s = MakeStore();
    EXPECT_EQ(s.dailyDealBought, c.expected) << c.stored;
    // The stored text is checked as well as the member: start-up writes the repaired flags back,
    // so both hold the same four values.
    EXPECT_EQ(DecodeIntArray(PlayerPrefs::GetString("DailyDealBought")),
              std::vector<std::int32_t>(c.expected.begin(), c.expected.end()));
    // Ends this store before the next case. Otherwise the next MakeStore would add a second store,
    // which removes itself without doing any start-up work.
    Relaunch();
  }
}

TEST_F(PlayerDataStoreTest, ASecondStoreRemovesItselfBeforeItsStartUpWork) {
  Store& first = MakeStore();
  auto& service = dynamic_cast<engine::DesktopNotifications&>(engine::Notifications::service());
  // The reference turns empty when the object is destroyed, which is how the removal is seen
  // below.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second store");
  second->AddComponent<Store>();
  Frames(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(Store::instance(), &first);
  // A second start-up would have raised this to 2. The check matters because the pending count
  // alone would be 5 either way.
  EXPECT_EQ(service.cancelAllCount(), 1);  // only the first one's start-up ran
  EXPECT_EQ(service.pending().size(), 5u);
}

TEST_F(PlayerDataStoreTest, ValuesSurviveARelaunch) {
  Store& s = MakeStore();
  s.unlockItem("VEHICLE2");
  // Larger than a 32-bit integer can hold, so a score cut to int on writing or reading would show
  // up here.
  s.setBestScore(3, 5000000000LL);
  s.SetLastKitID(2);
  Relaunch();
  // A new store object, so what it returns has to come from the preferences and not from the first
  // one's members.
  Store& again = MakeStore();
  EXPECT_TRUE(again.hasShopItem("VEHICLE2", 2));
  EXPECT_EQ(again.getBestScore(3), 5000000000LL);
  EXPECT_EQ(again.LastKitID(), 2);
}

}  // namespace
