#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/widgets/TextLabel.h"
#include "foundation/save/TutorialState.h"
#include "foundation/save/codec/FaceSlotText.h"
#include "foundation/save/codec/LocalDateTime.h"
#include "foundation/save/codec/MomentText.h"
#include "foundation/save/codec/TrialList.h"

// The player's saved state. Every value lives in the preferences store under a fixed key,
// is read afresh on every access and written through on every change; a missing or
// unreadable value reads as its default. Lives on a persistent object, one per app run.
class PlayerPersistentData : public engine::Component {
 public:
  static constexpr int MAX_ENERGY = 5;
  static constexpr int TIME_RESET_ENERGY = 1800;
  static constexpr int TIME_RESET_MISSION_PROGRESS = 345600;
  static constexpr int TIME_ONE_DAY = 86400;

  // The registered store; else the first active one in the loaded scenes, registered now;
  // else null. Not to be read before the store's object has woken.
  static PlayerPersistentData* instance();

  // Set on the scene object: every item counts as owned.
  bool UnlockAll = false;
  // Taken from the coin pane when the store wakes.
  engine::Ref<engine::GameObject> coinIcon;
  engine::Ref<TextLabel> coinTxt;
  // Kept here for the energy and mission timers (seconds of unscaled time).
  float StartTimeResetEnergy = 0.0f;
  float StartTimeResetMission = 0.0f;
  // The local date (time of day zero) at which the store started.
  LocalDateTime today;
  // Set on the scene object: the coin burst played when the label animates a change.
  engine::Ref<engine::ParticleSystem> coinVFX;
  // Per daily-sale offer: 1 once bought today.
  std::array<int, 4> dailyDealBought{};
  // Raised with the new coin count on every change, before it is stored.
  engine::Event<int> OnCoinChange;

  void Awake() override;
  // Start-up work: cancels the app's notifications, schedules the reminders, sets today and
  // loads the daily-deal flags.
  void Start() override;

  // Coins.
  int Coin() const;
  // Announces the new count, animates the coin label from the old count, stores the value
  // and refreshes the buyable-item hints.
  void SetCoin(int value);
  // Animates the label by `coinChange` from `currentCoin` when its pane is visible, else
  // shows the new count at once. A new change stops the running animation.
  void ChangeCoin(int coinChange, int currentCoin, bool isSound);
  void SetCoinTxt(int coin);
  // Pays `price` when the coins cover it.
  bool checkBuy(int price);

  // Ownership.
  std::vector<std::string> listShopItemOwned() const;
  void unlockItem(std::string_view key);
  bool hasShopItem(std::string_view key, int id) const;
  bool isUsingTicket() const;
  void SetUsingTicket(bool on);

  // Free trials.
  // The trial entries as texts, the placeholder "DOLL0" first.
  std::vector<std::string> shopItemTempOwned() const;
  void tempUnlockItem(std::string_view key, int timePlay);
  // Uses one play of every trial.
  void updateRemainTempItem();
  int getRemainTempItem(std::string_view key) const;
  bool hasRemainTempShopItem(std::string_view key) const;
  // True when no trial runs.
  bool ExistTmpItem() const;

  // Kit stock ("KIT1" to "KIT3"); no lower bound.
  int KitAmount(std::string_view kitName) const;
  void ConsumeKit(std::string_view kitName);
  void GainKit(std::string_view kitName, int amount);

  // Best scores per level id (64-bit scores).
  std::vector<std::string> BestScore() const;
  void SetBestScore(const std::vector<std::string>& entries);
  std::int64_t getBestScore(int levelID) const;
  // Stores `score` when it beats the level's best; true when stored.
  bool setBestScore(int levelID, std::int64_t score);

  // Custom-face slots.
  std::string customFaceSlotState() const;
  void SetCustomFaceSlotState(std::string_view text);
  SlotState CustomFaceSlotState(int index) const;
  void SetSlotState(int index, SlotState state);
  int pickedCustomFace() const;
  void SetPickedCustomFace(int index);

  // Daily deal.
  void SaveDailyDeal();
  void ResetDailyDeal();

  // Rewarded ads watched toward unlocking an item or level (keyed by its key or name).
  int getTotalWatched(std::string_view itemString) const;
  void setTotalWatched(std::string_view itemString, int value);

  // Dates.
  LocalDateTime TicketTriggeredTime() const;
  void SetTicketTriggeredTime(const LocalDateTime& moment);
  LocalDateTime DailySpin() const;
  void SetDailySpin(const LocalDateTime& moment);
  DailyRewardStamp DailyReward() const;
  void SetDailyReward(const DailyRewardStamp& stamp);
  LocalDateTime LastTimeUpdateRanking() const;
  void SetLastTimeUpdateRanking(const LocalDateTime& moment);
  LocalDateTime LastTimeResetRanking() const;
  void SetLastTimeResetRanking(const LocalDateTime& moment);

  // Energy, clamped to MAX_ENERGY when written.
  int Energy() const;
  void SetEnergy(int value);
  // The display name; while none is stored, a new "player" name on every read.
  std::string Name() const;
  void SetName(std::string_view name);
  // True on the first read ever (which stores that it was read), false afterwards.
  bool firstTime();
  ::TutorialState TutorialState() const;
  void SetTutorialState(::TutorialState state);

  // Plain stored values.
  int PlayerCup() const { return Int("cup", 0); }
  void SetPlayerCup(int v) { SetInt("cup", v); }
  int PlayerPrevRank() const { return Int("prevRank", 0); }
  void SetPlayerPrevRank(int v) { SetInt("prevRank", v); }
  int PlayerRank() const { return Int("RankType", 0); }
  void SetPlayerRank(int v) { SetInt("RankType", v); }
  int MissionProgressType() const { return Int("MissionProgressType", 0); }
  void SetMissionProgressType(int v) { SetInt("MissionProgressType", v); }
  int MissionProgressIndex() const { return Int("MissionProgressIndex", 0); }
  void SetMissionProgressIndex(int v) { SetInt("MissionProgressIndex", v); }
  int MissionProgress() const { return Int("MissionProgressAmount", 0); }
  void SetMissionProgress(int v) { SetInt("MissionProgressAmount", v); }
  int Spin() const { return Int("Spin", 0); }
  void SetSpin(int v) { SetInt("Spin", v); }
  int Sound() const { return Int("Sound", 1); }
  void SetSound(int v) { SetInt("Sound", v); }
  int Vibration() const { return Int("Vibration", 1); }
  void SetVibration(int v) { SetInt("Vibration", v); }
  int Slow() const { return Int("Slow", 1); }
  void SetSlow(int v) { SetInt("Slow", v); }
  int RewardedLevelPlayToday() const { return Int("RewardedLevelPlayToday", 0); }
  void SetRewardedLevelPlayToday(int v) { SetInt("RewardedLevelPlayToday", v); }
  int CountFinishLevel() const { return Int("LevelFinishCount", 0); }
  void SetCountFinishLevel(int v) { SetInt("LevelFinishCount", v); }
  int LastDollID() const { return Int("LastDollID", 0); }
  void SetLastDollID(int v) { SetInt("LastDollID", v); }
  int LastVehicleID() const { return Int("LastVehicleID", -1); }
  void SetLastVehicleID(int v) { SetInt("LastVehicleID", v); }
  int LastKitID() const { return Int("LastKitID", -1); }
  void SetLastKitID(int v) { SetInt("LastKitID", v); }
  int BotDollID() const { return Int("DollBotID", 0); }
  void SetBotDollID(int v) { SetInt("DollBotID", v); }
  std::string BotDollName() const;
  void SetBotDollName(std::string_view name);
  int LastBGId() const { return Int("LastBGId", 0); }
  void SetLastBGId(int v) { SetInt("LastBGId", v); }
  int LastPlatformId() const { return Int("LastPlatformId", 0); }
  void SetLastPlatformId(int v) { SetInt("LastPlatformId", v); }
  int LastShapeId() const { return Int("LastShapeId", 0); }
  void SetLastShapeId(int v) { SetInt("LastShapeId", v); }
  int createUsersRanking() const { return Int("createUsersRanking", 0); }
  void SetCreateUsersRanking(int v) { SetInt("createUsersRanking", v); }
  int CanShowRate() const { return Int("CanShowRate", 0); }
  void SetCanShowRate(int v) { SetInt("CanShowRate", v); }
  int AmountPlay() const { return Int("AmountPlay", 0); }
  void SetAmountPlay(int v) { SetInt("AmountPlay", v); }
  int AmountPlayOnline() const { return Int("AmountPlayOnline", 0); }
  void SetAmountPlayOnline(int v) { SetInt("AmountPlayOnline", v); }
  int AmountUnlock() const { return Int("AmountUnlock", 0); }
  void SetAmountUnlock(int v) { SetInt("AmountUnlock", v); }
  int DailyDeal() const { return Int("DailyDeal", 0); }
  void SetDailyDeal(int v) { SetInt("DailyDeal", v); }

 private:
  static int Int(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);
  static LocalDateTime Moment(std::string_view key, std::string_view defaultText);
  static LocalDateTime RankingMoment(std::string_view key);

  std::vector<TrialEntry> TrialEntries() const;
  void StoreTrials(const std::vector<TrialEntry>& entries);
  void LoadDailyDeal();
  engine::Routine AnimateCoinLabel(int coinChange, int currentCoin, int sign);

  engine::RoutineHandle coinAnimation_;
};
