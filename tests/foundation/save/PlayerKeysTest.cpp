/*
 * Pins the stored form of each listed key: its name, its default and the integer or text written
 * for it. The checks go through ReadKey and WriteKey and compare against raw PlayerPrefs access,
 * so a matching mistake in reading and writing cannot hide. Integer keys are checked in one table,
 * and the flag key has its own test. Text keys are described as TextCase rows and passed to
 * CheckTextKey, which puts each one through the same sequence of default, round trip, damaged text
 * and wrong type.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/PlayerKeys.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PlayerPrefs;
namespace keys = player_keys;

class PlayerKeysTest : public testing_support::EngineTest {};

TEST_F(PlayerKeysTest, IntKeysKeepTheirNamesDefaultsAndStoreIntegers) {
  // Repeats name and default as literals on purpose, so that changing either in player_keys fails
  // here. Values already saved under an old name would no longer be found.
  struct Case {
    StoredKey<int> key;
    std::string_view name;
    int defaultValue;
  };
  // The last two rows use keys built from an item string; the string itself becomes the stored
  // name.
  const Case cases[] = {
      {keys::Coin, "Coin", 0},
      {keys::Energy, "Energy", 5},
      {keys::PlayerCup, "cup", 0},
      {keys::PlayerPrevRank, "prevRank", 0},
      {keys::PlayerRank, "RankType", 0},
      {keys::BotDollID, "DollBotID", 0},
      {keys::CreateUsersRanking, "createUsersRanking", 0},
      {keys::MissionProgressType, "MissionProgressType", 0},
      {keys::MissionProgressIndex, "MissionProgressIndex", 0},
      {keys::MissionProgress, "MissionProgressAmount", 0},
      {keys::CountFinishLevel, "LevelFinishCount", 0},
      {keys::AmountPlay, "AmountPlay", 0},
      {keys::AmountPlayOnline, "AmountPlayOnline", 0},
      {keys::AmountUnlock, "AmountUnlock", 0},
      {keys::Spin, "Spin", 0},
      {keys::RewardedLevelPlayToday, "RewardedLevelPlayToday", 0},
      {keys::DailyDeal, "DailyDeal", 0},
      {keys::Sound, "Sound", 1},
      {keys::Vibration, "Vibration", 1},
      {keys::Slow, "Slow", 1},
      {keys::LastDollID, "LastDollID", 0},
      {keys::LastVehicleID, "LastVehicleID", -1},
      {keys::LastKitID, "LastKitID", -1},
      {keys::LastBGId, "LastBGId", 0},
      {keys::LastPlatformId, "LastPlatformId", 0},
      {keys::LastShapeId, "LastShapeId", 0},
      {keys::PickedCustomFaceIndex, "PickedCustomFaceIndex", -1},
      {keys::TutorialState, "TutorialState", 0},
      {keys::FirstTime, "firstTime", 0},
      {keys::CanShowRate, "CanShowRate", 0},
      {keys::KitStock("KIT2"), "KIT2", 0},
      {keys::TotalWatched("LEVEL7"), "LEVEL7", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.key.name, c.name);
    EXPECT_EQ(ReadKey(c.key), c.defaultValue) << c.name;
    // Must come before the write below, which creates the key.
    EXPECT_FALSE(PlayerPrefs::HasKey(c.name)) << c.name << ": a read wrote the key";
    // A value that differs from the defaults in the table, so reading it back cannot be mistaken
    // for a fallback.
    WriteKey(c.key, -42);
    EXPECT_EQ(PlayerPrefs::GetInt(c.name, 0), -42) << c.name;
    EXPECT_EQ(ReadKey(c.key), -42) << c.name;
    // A text under an integer key is not an integer.
    PlayerPrefs::SetString(c.name, "7");
    EXPECT_EQ(ReadKey(c.key), c.defaultValue) << c.name;
  }
}

TEST_F(PlayerKeysTest, FlagKeyReadsTrueOnlyForExactlyOne) {
  EXPECT_EQ(keys::UsingTicket.name, "UsingTicket");
  EXPECT_FALSE(ReadKey(keys::UsingTicket));
  WriteKey(keys::UsingTicket, true);
  EXPECT_EQ(PlayerPrefs::GetInt("UsingTicket"), 1);
  EXPECT_TRUE(ReadKey(keys::UsingTicket));
  WriteKey(keys::UsingTicket, false);
  // The fallback of 9 shows that false is stored as a real 0 and does not just remove the key.
  EXPECT_EQ(PlayerPrefs::GetInt("UsingTicket", 9), 0);
  for (const int stored : {2, -1}) {
    PlayerPrefs::SetInt("UsingTicket", stored);
    EXPECT_FALSE(ReadKey(keys::UsingTicket)) << stored;
  }
  // Even the text 1 reads as false, because the type of the stored value counts and not only its
  // content.
  PlayerPrefs::SetString("UsingTicket", "1");
  EXPECT_FALSE(ReadKey(keys::UsingTicket));
}

// One text key: its name, its default (as the value and the stored text the game has always
// written for it), a value that round trips through its stored text, and a stored text that
// cannot be read whole with what it reads as.
template <typename T>
struct TextCase {
  StoredKey<T> key;
  std::string_view name;
  // Compared with the key's own text, which may be spelled differently from what a write produces.
  std::string_view defaultText;
  T defaultValue;
  T sample;
  std::string_view sampleText;
  // Empty for keys where no damaged text is tried; CheckTextKey then skips that step and badReads
  // is not used.
  std::optional<std::string_view> badText;
  // Not always the default: list keys recover the readable parts, and the face slots are filled
  // up.
  T badReads;
};

// Works for any value type that can be compared and has a StoredKey with a text form. The steps
// build on each other, as each write replaces what the step before it left under the key.
template <typename T>
void CheckTextKey(const TextCase<T>& c) {
  SCOPED_TRACE(std::string(c.name));
  // Clears what earlier rows left behind, so the first read finds no key and has to fall back.
  PlayerPrefs::DeleteAll();
  EXPECT_EQ(c.key.name, c.name);
  EXPECT_EQ(c.key.defaultText, c.defaultText);
  EXPECT_TRUE(c.key.form.parse(c.key.defaultText).has_value()) << "the default must parse";
  EXPECT_EQ(c.key.defaultValue(), c.defaultValue);
  EXPECT_EQ(ReadKey(c.key), c.defaultValue);
  EXPECT_FALSE(PlayerPrefs::HasKey(c.name)) << "a read wrote the key";

  WriteKey(c.key, c.defaultValue);
  // Only the value is compared, not the text. The ticket default 2017:12:20:00:00:00, for example,
  // would be written back with single zeros.
  EXPECT_EQ(ReadKey(c.key), c.defaultValue) << "the default round trips";
  WriteKey(c.key, c.sample);
  // Looks at the raw text, because a round trip alone would also succeed after a change of format
  // that older saves do not share.
  EXPECT_EQ(PlayerPrefs::GetString(c.name), c.sampleText);
  EXPECT_EQ(ReadKey(c.key), c.sample);

  if (c.badText) {
    PlayerPrefs::SetString(c.name, *c.badText);
    EXPECT_EQ(ReadKey(c.key), c.badReads) << *c.badText;
  }
  // An integer under a text key reads as the default.
  PlayerPrefs::SetInt(c.name, 3);
  EXPECT_EQ(ReadKey(c.key), c.defaultValue);
}

TEST_F(PlayerKeysTest, TextKeysRoundTripAndFallBack) {
  using Keys = std::vector<std::string>;
  const LocalDateTime kMomentDefault{2017, 12, 20, 0, 0, 0};
  const LocalDateTime kRankingDefault{2023, 6, 18, 10, 23, 32};
  // An evening time, so the 12-hour form has to convert it: hour 21 is written as 9 with PM.
  const LocalDateTime kSample{2024, 3, 7, 21, 5, 0};

  // The plain strings have no damaged form to try. The face slots do: the two characters of 21 are
  // kept and filled with zeros to the full fourteen.
  const TextCase<std::string> texts[] = {
      {keys::Name, "Name", "", "", "Bob", "Bob", std::nullopt, ""},
      {keys::BotDollName, "DollBotName", "DollBot", "DollBot", "Rex", "Rex", std::nullopt, ""},
      {keys::TempItemString, "tempItemString", "", "", "VEHICLE3", "VEHICLE3", std::nullopt, ""},
      {keys::TempItemName, "tempItemName", "", "", "Scooter", "Scooter", std::nullopt, ""},
      {keys::CustomFaceSlotOwned, "CustomFaceSlotOwned", "22000000000000", "22000000000000",
       "22100000000002", "22100000000002", "21", "21000000000000"},
  };
  for (const auto& c : texts) CheckTextKey(c);

  // The two forms reject different things: 30 February in the colon form, and hour 13 combined
  // with PM in the 12-hour form. An empty text also falls back to the default.
  const TextCase<LocalDateTime> moments[] = {
      {keys::TicketTriggeredTime, "Ticket", "2017:12:20:00:00:00", kMomentDefault, kSample,
       "2024:3:7:21:5:0", "2024:2:30:0:0:0", kMomentDefault},
      {keys::DailySpin, "DailySpin", "2017:12:20:00:00:00", kMomentDefault, kSample,
       "2024:3:7:21:5:0", "yesterday", kMomentDefault},
      {keys::LastTimeUpdateRanking, "TimeUpdateRanking", "6/18/2023 10:23:32 AM", kRankingDefault,
       kSample, "3/7/2024 9:05:00 PM", "3/7/2024 13:05:00 PM", kRankingDefault},
      {keys::LastTimeResetRanking, "TimeResetRanking", "6/18/2023 10:23:32 AM", kRankingDefault,
       kSample, "3/7/2024 9:05:00 PM", "", kRankingDefault},
  };
  for (const auto& c : moments) CheckTextKey(c);

  // Without its fourth part the stamp is rejected as a whole, so the valid date 2024:3:7 is not
  // kept.
  const TextCase<DailyRewardStamp> rewards[] = {
      {keys::DailyReward,
       "DailyReward",
       "2017:12:20:-1",
       {kMomentDefault, -1},
       {{2024, 3, 7, 0, 0, 0}, 2},
       "2024:3:7:2",
       "2024:3:7",
       {kMomentDefault, -1}},
  };
  for (const auto& c : rewards) CheckTextKey(c);

  // The list forms read what they can of a damaged text.
  const TextCase<Keys> lists[] = {
      {keys::ShopItemOwned,
       "ShopItemOwned",
       "DOLL0",
       {"DOLL0"},
       {"DOLL0", "VEHICLE2"},
       "DOLL0-VEHICLE2",
       "DOLL0--VEHICLE2-DOLL0",
       {"DOLL0", "VEHICLE2"}},
      {keys::BestScore,
       "BestScore",
       " 0:0",
       {" 0:0"},
       {"0:0", "3:600"},
       "0:0-3:600",
       std::nullopt,
       {}},
  };
  // In the damaged item list the empty piece between the two dashes and the repeated DOLL0 are
  // dropped, while order is kept. The best score default starts with a space, which is preserved
  // on reading.
  for (const auto& c : lists) CheckTextKey(c);

  // An entry counts as a trial only with a number after its colon. DOLL0 has none, so the default
  // text gives an empty list, yet a write still puts DOLL0 in front. In the damaged text
  // VEHICLE4:x is dropped and DOLL7:1 survives.
  const TextCase<std::vector<TrialEntry>> trials[] = {
      {keys::ShopItemTempOwned,
       "ShopItemTempOwned",
       "DOLL0",
       {},
       {{"VEHICLE4", 2}},
       "DOLL0-VEHICLE4:2",
       "DOLL0-VEHICLE4:x-DOLL7:1",
       {{"DOLL7", 1}}},
  };
  for (const auto& c : trials) CheckTextKey(c);

  // Unlike the lists, an array is read whole or not at all: the damaged text differs only near its
  // end, yet gives an empty array. The default is empty too, so supplying four zeros is left to
  // the store's start-up.
  const TextCase<std::vector<std::int32_t>> arrays[] = {
      {keys::DailyDealBought,
       "DailyDealBought",
       "",
       {},
       {0, 0, 0, 0},
       "AQAAAAAAAAAAAAAAAAAAAAA=",
       "AQAAAAAAAAAAAAAAAAAAAA==",
       {}},
  };
  for (const auto& c : arrays) CheckTextKey(c);
}

}  // namespace
