#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/save/StoredForms.h"
#include "foundation/save/StoredKey.h"
#include "foundation/save/codec/FaceSlotText.h"

// Every fixed key of the player's saved state, with its default and stored form. Saved data
// relies on these names, defaults and forms: change none of them. A new value is one more
// line here and an accessor that reads it with ReadKey and writes it with WriteKey.
namespace player_keys {

// Coins, energy and versus standing.
inline constexpr StoredKey<int> Coin{"Coin", 0};      // a negative count reads as 0
inline constexpr StoredKey<int> Energy{"Energy", 5};  // writes clamp to the default, full
inline constexpr StoredKey<int> PlayerCup{"cup", 0};
inline constexpr StoredKey<int> PlayerPrevRank{"prevRank", 0};
inline constexpr StoredKey<int> PlayerRank{"RankType", 0};
inline constexpr StoredKey<std::string> Name{"Name", "", stored_form::kPlainText};
inline constexpr StoredKey<int> BotDollID{"DollBotID", 0};
inline constexpr StoredKey<std::string> BotDollName{"DollBotName", "DollBot",
                                                    stored_form::kPlainText};
inline constexpr StoredKey<int> CreateUsersRanking{"createUsersRanking", 0};
inline constexpr StoredKey<LocalDateTime> LastTimeUpdateRanking{
    "TimeUpdateRanking", "6/18/2023 10:23:32 AM", stored_form::kRankingStamp};
inline constexpr StoredKey<LocalDateTime> LastTimeResetRanking{
    "TimeResetRanking", "6/18/2023 10:23:32 AM", stored_form::kRankingStamp};

// Missions.
inline constexpr StoredKey<int> MissionProgressType{"MissionProgressType", 0};
inline constexpr StoredKey<int> MissionProgressIndex{"MissionProgressIndex", 0};
inline constexpr StoredKey<int> MissionProgress{"MissionProgressAmount", 0};

// Items: owned, on trial, the vehicle ticket.
inline constexpr StoredKey<std::vector<std::string>> ShopItemOwned{"ShopItemOwned", "DOLL0",
                                                                   stored_form::kItemKeys};
inline constexpr StoredKey<std::vector<TrialEntry>> ShopItemTempOwned{
    "ShopItemTempOwned", kTrialPlaceholder, stored_form::kTrials};
inline constexpr StoredKey<bool> UsingTicket{"UsingTicket", false};
inline constexpr StoredKey<LocalDateTime> TicketTriggeredTime{"Ticket", "2017:12:20:00:00:00",
                                                              stored_form::kMoment};
// The item the free-trial offer named last: its key and its display name.
inline constexpr StoredKey<std::string> TempItemString{"tempItemString", "",
                                                       stored_form::kPlainText};
inline constexpr StoredKey<std::string> TempItemName{"tempItemName", "", stored_form::kPlainText};

// Scores and run counts.
inline constexpr StoredKey<std::vector<std::string>> BestScore{"BestScore", " 0:0",
                                                               stored_form::kBestScores};
inline constexpr StoredKey<int> CountFinishLevel{"LevelFinishCount", 0};
inline constexpr StoredKey<int> AmountPlay{"AmountPlay", 0};
inline constexpr StoredKey<int> AmountPlayOnline{"AmountPlayOnline", 0};
inline constexpr StoredKey<int> AmountUnlock{"AmountUnlock", 0};

// Daily rewards, spins and sales.
inline constexpr StoredKey<int> Spin{"Spin", 0};
inline constexpr StoredKey<LocalDateTime> DailySpin{"DailySpin", "2017:12:20:00:00:00",
                                                    stored_form::kMoment};
inline constexpr StoredKey<DailyRewardStamp> DailyReward{"DailyReward", "2017:12:20:-1",
                                                         stored_form::kDailyReward};
inline constexpr StoredKey<int> RewardedLevelPlayToday{"RewardedLevelPlayToday", 0};
inline constexpr StoredKey<int> DailyDeal{"DailyDeal", 0};
inline constexpr StoredKey<std::vector<std::int32_t>> DailyDealBought{"DailyDealBought", "",
                                                                      stored_form::kIntArray};

// Settings and choices.
inline constexpr StoredKey<int> Sound{"Sound", 1};
inline constexpr StoredKey<int> Vibration{"Vibration", 1};
inline constexpr StoredKey<int> Slow{"Slow", 1};
inline constexpr StoredKey<int> LastDollID{"LastDollID", 0};
inline constexpr StoredKey<int> LastVehicleID{"LastVehicleID", -1};
inline constexpr StoredKey<int> LastKitID{"LastKitID", -1};
inline constexpr StoredKey<int> LastBGId{"LastBGId", 0};
inline constexpr StoredKey<int> LastPlatformId{"LastPlatformId", 0};
inline constexpr StoredKey<int> LastShapeId{"LastShapeId", 0};
inline constexpr StoredKey<std::string> CustomFaceSlotOwned{
    "CustomFaceSlotOwned", kDefaultFaceSlots, stored_form::kFaceSlots};
inline constexpr StoredKey<int> PickedCustomFaceIndex{"PickedCustomFaceIndex", -1};

// The Christmas theme: on exactly when it reads "True" (written by the first scenes).
inline constexpr StoredKey<std::string> ChristmasEvent{"isChrismasEvent", "",
                                                       stored_form::kPlainText};

// Progress through the first sessions.
inline constexpr StoredKey<int> TutorialState{"TutorialState", 0};
inline constexpr StoredKey<int> FirstTime{"firstTime", 0};
inline constexpr StoredKey<int> CanShowRate{"CanShowRate", 0};

// Achievements: each tiered kind's progress ("amount:claimed"), and the two keys of the form
// it replaced, read into it while the kind has no progress stored yet: the shown tier's
// record ("amount:state", state 0 running, 1 done, 2 prize taken) and the old screen's count
// of the tiers claimed before it (0 to 2).
struct AchievementKindKeys {
  StoredKey<AchievementProgress> progress;
  std::string_view oldRecord;
  StoredKey<int> oldCheckFlag;
};
inline constexpr int kAchievementKinds = 7;
inline constexpr AchievementKindKeys AchievementKinds[kAchievementKinds] = {
    {{"CompleteDismountsTiers", "0:0", stored_form::kAchievementProgress},
     "CompleteDismounts",
     {"checkAchie1", 0}},
    {{"ScorePointsTiers", "0:0", stored_form::kAchievementProgress},
     "ScorePoints",
     {"checkAchie2", 0}},
    {{"BreakBonesTiers", "0:0", stored_form::kAchievementProgress},
     "BreakBones",
     {"checkAchie3", 0}},
    {{"DismemberPartsTiers", "0:0", stored_form::kAchievementProgress},
     "DismemberParts",
     {"checkAchie4", 0}},
    {{"OnAirTiers", "0:0", stored_form::kAchievementProgress}, "OnAir", {"checkAchie5", 0}},
    {{"DoFlipsTiers", "0:0", stored_form::kAchievementProgress}, "DoFlips", {"checkAchie6", 0}},
    {{"BreakVehiclePartsTiers", "0:0", stored_form::kAchievementProgress},
     "BreakVehicleParts",
     {"checkAchie7", 0}},
};

// Keys the caller names: a kit's stock under its item key ("KIT1" to "KIT3"), the rewarded
// ads watched toward an item or level under its key or name.
inline constexpr StoredKey<int> KitStock(std::string_view kitName) {
  return {kitName, 0};
}
inline constexpr StoredKey<int> TotalWatched(std::string_view itemString) {
  return {itemString, 0};
}

}  // namespace player_keys
