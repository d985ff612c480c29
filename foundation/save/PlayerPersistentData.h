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
#include "foundation/save/BestScores.h"
#include "foundation/save/CoinWallet.h"
#include "foundation/save/CustomFaceSlots.h"
#include "foundation/save/FreeTrials.h"
#include "foundation/save/ItemOwnership.h"
#include "foundation/save/KitStock.h"
#include "foundation/save/PlayerKeys.h"
#include "foundation/save/TutorialState.h"
#include "foundation/save/VehicleTicket.h"
#include "foundation/save/codec/FaceSlotText.h"
#include "foundation/save/codec/LocalDateTime.h"
#include "foundation/save/codec/MomentText.h"
#include "foundation/save/codec/TrialList.h"
#include "foundation/widgets/CoinLabel.h"
#include "foundation/widgets/TextLabel.h"

// The player's saved state. Every value lives in the preferences store under a key of
// player_keys, is read afresh on every access and written through on every change; a missing
// or unreadable value reads as its default. The concepts live in their own types (CoinWallet
// and CoinLabel, ItemOwnership, FreeTrials, VehicleTicket, KitStock, BestScores,
// CustomFaceSlots, Reminders); this component keeps the operations the game calls and the
// state of one app run. Lives on a persistent object, one per app run.
class PlayerPersistentData : public engine::Component {
 public:
  static constexpr int MAX_ENERGY = player_keys::Energy.defaultValue;
  static constexpr int TIME_RESET_ENERGY = 1800;
  static constexpr int TIME_RESET_MISSION_PROGRESS = 345600;
  static constexpr int TIME_ONE_DAY = 86400;

  // The registered store; else the first active one in the loaded scenes, registered now;
  // else null. Not to be read before the store's object has woken.
  static PlayerPersistentData* instance();

  // Set on the scene object: every item counts as owned.
  bool UnlockAll = false;
  // The coin pane's label, taken from the pane when the store wakes.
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

  // Coins (the wallet's count, change and payment, and the coin label).
  int Coin() const { return CoinWallet::Count(); }
  void SetCoin(int value) { wallet_.SetCount(value); }
  void SetCoinTxt(int coin) { coinLabel_.Show(coin); }
  // Pays `price` when the coins cover it.
  bool checkBuy(int price) { return wallet_.TryPay(price); }

  // Ownership (ItemOwnership; UnlockAll makes every item owned).
  std::vector<std::string> listShopItemOwned() const { return ItemOwnership::Owned(); }
  void unlockItem(std::string_view key) { ItemOwnership::Unlock(key); }
  bool hasShopItem(std::string_view key, int id) const {
    return UnlockAll || ItemOwnership::Has(key, id);
  }
  bool isUsingTicket() const { return VehicleTicket::IsRunning(); }
  void SetUsingTicket(bool on) { VehicleTicket::SetRunning(on); }

  // Free trials (FreeTrials).
  std::vector<std::string> shopItemTempOwned() const { return FreeTrials::Texts(); }
  void tempUnlockItem(std::string_view key, int timePlay) { FreeTrials::Grant(key, timePlay); }
  void updateRemainTempItem() { FreeTrials::UseOnePlay(); }
  int getRemainTempItem(std::string_view key) const { return FreeTrials::PlaysLeft(key); }
  bool hasRemainTempShopItem(std::string_view key) const {
    return UnlockAll || FreeTrials::Has(key);
  }
  // True when no trial runs.
  bool ExistTmpItem() const { return !FreeTrials::AnyRunning(); }

  // Kit stock (KitStock).
  int KitAmount(std::string_view kitName) const { return KitStock::Amount(kitName); }
  void ConsumeKit(std::string_view kitName) { KitStock::Consume(kitName); }
  void GainKit(std::string_view kitName, int amount) { KitStock::Add(kitName, amount); }

  // Best scores (BestScores).
  std::vector<std::string> BestScore() const { return BestScores::Entries(); }
  void SetBestScore(const std::vector<std::string>& entries) { BestScores::SetEntries(entries); }
  std::int64_t getBestScore(int levelID) const { return BestScores::Of(levelID); }
  bool setBestScore(int levelID, std::int64_t score) { return BestScores::Offer(levelID, score); }

  // Custom-face slots (CustomFaceSlots).
  std::string customFaceSlotState() const { return CustomFaceSlots::Text(); }
  void SetCustomFaceSlotState(std::string_view text) { CustomFaceSlots::SetText(text); }
  SlotState CustomFaceSlotState(int index) const { return CustomFaceSlots::At(index); }
  void SetSlotState(int index, SlotState state) { CustomFaceSlots::Set(index, state); }
  int pickedCustomFace() const { return CustomFaceSlots::Picked(); }
  void SetPickedCustomFace(int index) { CustomFaceSlots::SetPicked(index); }

  // Daily deal.
  void SaveDailyDeal();
  void ResetDailyDeal();

  // Rewarded ads watched toward unlocking an item or level (keyed by its key or name).
  int getTotalWatched(std::string_view itemString) const {
    return ReadKey(player_keys::TotalWatched(itemString));
  }
  void setTotalWatched(std::string_view itemString, int value) {
    WriteKey(player_keys::TotalWatched(itemString), value);
  }

  // Dates.
  LocalDateTime TicketTriggeredTime() const { return VehicleTicket::StartedAt(); }
  void SetTicketTriggeredTime(const LocalDateTime& moment) { VehicleTicket::SetStartedAt(moment); }
  LocalDateTime DailySpin() const { return ReadKey(player_keys::DailySpin); }
  void SetDailySpin(const LocalDateTime& moment) { WriteKey(player_keys::DailySpin, moment); }
  DailyRewardStamp DailyReward() const { return ReadKey(player_keys::DailyReward); }
  void SetDailyReward(const DailyRewardStamp& stamp) { WriteKey(player_keys::DailyReward, stamp); }
  LocalDateTime LastTimeUpdateRanking() const {
    return ReadKey(player_keys::LastTimeUpdateRanking);
  }
  void SetLastTimeUpdateRanking(const LocalDateTime& moment) {
    WriteKey(player_keys::LastTimeUpdateRanking, moment);
  }
  LocalDateTime LastTimeResetRanking() const { return ReadKey(player_keys::LastTimeResetRanking); }
  void SetLastTimeResetRanking(const LocalDateTime& moment) {
    WriteKey(player_keys::LastTimeResetRanking, moment);
  }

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
  int PlayerCup() const { return ReadKey(player_keys::PlayerCup); }
  void SetPlayerCup(int v) { WriteKey(player_keys::PlayerCup, v); }
  int PlayerPrevRank() const { return ReadKey(player_keys::PlayerPrevRank); }
  void SetPlayerPrevRank(int v) { WriteKey(player_keys::PlayerPrevRank, v); }
  int PlayerRank() const { return ReadKey(player_keys::PlayerRank); }
  void SetPlayerRank(int v) { WriteKey(player_keys::PlayerRank, v); }
  int MissionProgressType() const { return ReadKey(player_keys::MissionProgressType); }
  void SetMissionProgressType(int v) { WriteKey(player_keys::MissionProgressType, v); }
  int MissionProgressIndex() const { return ReadKey(player_keys::MissionProgressIndex); }
  void SetMissionProgressIndex(int v) { WriteKey(player_keys::MissionProgressIndex, v); }
  int MissionProgress() const { return ReadKey(player_keys::MissionProgress); }
  void SetMissionProgress(int v) { WriteKey(player_keys::MissionProgress, v); }
  int Spin() const { return ReadKey(player_keys::Spin); }
  void SetSpin(int v) { WriteKey(player_keys::Spin, v); }
  int Sound() const { return ReadKey(player_keys::Sound); }
  void SetSound(int v) { WriteKey(player_keys::Sound, v); }
  int Vibration() const { return ReadKey(player_keys::Vibration); }
  void SetVibration(int v) { WriteKey(player_keys::Vibration, v); }
  int Slow() const { return ReadKey(player_keys::Slow); }
  void SetSlow(int v) { WriteKey(player_keys::Slow, v); }
  int RewardedLevelPlayToday() const { return ReadKey(player_keys::RewardedLevelPlayToday); }
  void SetRewardedLevelPlayToday(int v) { WriteKey(player_keys::RewardedLevelPlayToday, v); }
  int CountFinishLevel() const { return ReadKey(player_keys::CountFinishLevel); }
  void SetCountFinishLevel(int v) { WriteKey(player_keys::CountFinishLevel, v); }
  int LastDollID() const { return ReadKey(player_keys::LastDollID); }
  void SetLastDollID(int v) { WriteKey(player_keys::LastDollID, v); }
  int LastVehicleID() const { return ReadKey(player_keys::LastVehicleID); }
  void SetLastVehicleID(int v) { WriteKey(player_keys::LastVehicleID, v); }
  int LastKitID() const { return ReadKey(player_keys::LastKitID); }
  void SetLastKitID(int v) { WriteKey(player_keys::LastKitID, v); }
  int BotDollID() const { return ReadKey(player_keys::BotDollID); }
  void SetBotDollID(int v) { WriteKey(player_keys::BotDollID, v); }
  std::string BotDollName() const { return ReadKey(player_keys::BotDollName); }
  void SetBotDollName(std::string_view name) {
    WriteKey(player_keys::BotDollName, std::string(name));
  }
  int LastBGId() const { return ReadKey(player_keys::LastBGId); }
  void SetLastBGId(int v) { WriteKey(player_keys::LastBGId, v); }
  int LastPlatformId() const { return ReadKey(player_keys::LastPlatformId); }
  void SetLastPlatformId(int v) { WriteKey(player_keys::LastPlatformId, v); }
  int LastShapeId() const { return ReadKey(player_keys::LastShapeId); }
  void SetLastShapeId(int v) { WriteKey(player_keys::LastShapeId, v); }
  int createUsersRanking() const { return ReadKey(player_keys::CreateUsersRanking); }
  void SetCreateUsersRanking(int v) { WriteKey(player_keys::CreateUsersRanking, v); }
  int CanShowRate() const { return ReadKey(player_keys::CanShowRate); }
  void SetCanShowRate(int v) { WriteKey(player_keys::CanShowRate, v); }
  int AmountPlay() const { return ReadKey(player_keys::AmountPlay); }
  void SetAmountPlay(int v) { WriteKey(player_keys::AmountPlay, v); }
  int AmountPlayOnline() const { return ReadKey(player_keys::AmountPlayOnline); }
  void SetAmountPlayOnline(int v) { WriteKey(player_keys::AmountPlayOnline, v); }
  int AmountUnlock() const { return ReadKey(player_keys::AmountUnlock); }
  void SetAmountUnlock(int v) { WriteKey(player_keys::AmountUnlock, v); }
  int DailyDeal() const { return ReadKey(player_keys::DailyDeal); }
  void SetDailyDeal(int v) { WriteKey(player_keys::DailyDeal, v); }

 private:
  std::vector<TrialEntry> TrialEntries() const;
  void StoreTrials(const std::vector<TrialEntry>& entries);
  void LoadDailyDeal();

  CoinLabel coinLabel_{*this, coinTxt, coinVFX};
  CoinWallet wallet_{OnCoinChange, coinLabel_};
};
