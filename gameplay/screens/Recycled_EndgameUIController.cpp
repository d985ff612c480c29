/*
 * Closes a finished run in a fixed order: show saves the play count and best score, works out the
 * coins, reports the mission and starts animateLabels, which counts the rows up, pays, waits
 * briefly and reveals the buttons. The button handlers then add coins, restart the run or buy the
 * level. coinEarnedAmount is set in show, capped and paid in PayCoins and read again by X2Coin.
 * Ads, the banner and the shop button are reached through Doors().
 */
#include "gameplay/screens/Recycled_EndgameUIController.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/catalogue/items/ShopType.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/props/Level.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/screens/EndgameCoins.h"
#include "gameplay/screens/RunScreenDoors.h"

namespace {

constexpr float kButtonsDelay = 0.15f;  // game seconds between the payment and the buttons
constexpr const char* kX2Heading = "Watch Video Reward";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

Level* CurrentLevel() {
  GameController* run = GameController::instance();
  return run ? run->currentLevel() : nullptr;
}

void PlayEffect(ClipPtr AudioManager::*clip) {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayAudioEffect(audio.*clip, 1.0f);
}

void AddCoins(PlayerPersistentData& store, int amount) {
  // Added in 64 bits and capped, because an int sum could overflow: 2147483000 plus 1000 is stored
  // as 2147483647 instead of wrapping to a negative balance.
  const std::int64_t sum = static_cast<std::int64_t>(store.Coin()) + amount;
  store.SetCoin(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

RunScreenDoors& Doors() {
  return Seam<RunScreenDoors>::current();
}

// A rewarded ad; `onCompleted` runs only while `owner` lives.
void ShowRewarded(const engine::Ref<Recycled_EndgameUIController>& owner,
                  std::function<void(Recycled_EndgameUIController&)> onCompleted) {
  // The callback keeps a ref, not a raw pointer: the screen can be destroyed while the ad plays,
  // and get() then gives null and the reward is dropped.
  Doors().ShowRewarded([owner, onCompleted = std::move(onCompleted)] {
    if (Recycled_EndgameUIController* screen = owner.get()) onCompleted(*screen);
  });
}

void ResetRun() {
  if (GameController* run = GameController::instance()) run->resetSimulate();
}

}  // namespace

void Recycled_EndgameUIController::show(std::int64_t totalscore, std::int64_t damagescore,
                                        std::int64_t airscore, std::int64_t flipscore,
                                        std::int64_t bonescore, std::int64_t vehiclescore,
                                        std::int64_t /*dismemberscore*/) {
  const GameController* run = GameController::instance();
  const Level* level = CurrentLevel();
  PlayerPersistentData* store = PlayerPersistentData::instance();
  RunScreenDoors& doors = Doors();

  if (level) {
    const int played = engine::PlayerPrefs::GetInt(level->levelName, 0);
    thislevelAmountPlay = played < std::numeric_limits<int>::max() ? played + 1 : played;
    // Saved before the mission check below, which reads the same key back, so the run just
    // finished counts: 4 stored plays become 5, and the check sees 5.
    engine::PlayerPrefs::SetInt(level->levelName, thislevelAmountPlay);
  }
  engine::Log::Info("thislevelAmountPlay: {}", thislevelAmountPlay);

  doors.HideBanner();
  doors.ShowShopOpenButton(true);
  for (const auto* button : {&tomenuButton, &replayButton, &buttonAdsTryMore, &x2Group})
    SetShown(*button, false);

  bestScore = store && level && store->setBestScore(level->levelID, totalscore);
  if (store) store->SetCountFinishLevel(store->CountFinishLevel() + 1);

  const bool customMap = doors.isCustomMap();
  // bestScore has to be settled by now, as Earned takes it into account. The draw yields 11 to
  // 999, its upper bound being excluded.
  coinEarnedAmount = endgame_coins::Earned(totalscore, bestScore, customMap,
                                           {scoreCeilValue, highScoreExchangeRate},
                                           [] { return engine::Random::Range(11, 1000); });
  PlayEffect(bestScore ? &AudioManager::winNewRecord : &AudioManager::winBase);
  SetShown(fxBestScore, bestScore);

  for (const auto* label : {&coin, &damage, &air, &flip, &bone, &vehicle, &totalScore})
    SetText(*label, "0");
  // An earlier count-up that kept running would write to the same labels and reach PayCoins as
  // well, paying this run's amount twice.
  StopAllCoroutines();
  paid_ = false;
  x2Claimed_ = false;

  if (level && run) {
    const UnlockMission& mission = level->specialUnlock;
    if (mission.missionType != MissionType::None && !mission.doneFromStart) {
      const int score = endgame_coins::SaturatedScore(totalscore);
      // The check goes before the hook, so the toast that the hook raises reads the mission's new
      // state from doneMission().
      mission.CheckDoneMission(score, engine::PlayerPrefs::GetInt(level->levelName, 0),
                               run->breakHead);
      RunHooks::showMission().Invoke(mission, score, run->breakHead);
    }
  }
  if (level) SetText(unlockPrice, std::to_string(level->price));

  cRunAnimated = StartCoroutine(animateLabels({{damage, damagescore},
                                               {air, airscore},
                                               {flip, flipscore},
                                               {bone, bonescore},
                                               {vehicle, vehiclescore},
                                               {coin, coinEarnedAmount},
                                               {totalScore, totalscore}}));

  // This is the amount X2Coin adds on top of the coins already paid: 300 earned shows +600.
  SetText(coinAds,
          fmt::format("+{}", customMap ? endgame_coins::kCustomMapAdCoins : 2 * coinEarnedAmount));
}

engine::Routine Recycled_EndgameUIController::animateLabels(std::vector<EndgameRow> rows) {
  // The payment waits for the whole count-up, so a routine stopped during it has credited nothing.
  // The buttons come after the payment, when coinEarnedAmount has its final, capped value.
  co_await CountUpRows(std::move(rows), timeRun);
  PayCoins();
  co_await engine::WaitForSeconds{kButtonsDelay};
  ShowButtons();
}

void Recycled_EndgameUIController::PayCoins() {
  coinEarnedAmount = std::min(coinEarnedAmount, endgame_coins::kMostCoins);
  if (PlayerPersistentData* store = PlayerPersistentData::instance())
    AddCoins(*store, coinEarnedAmount);
  paid_ = true;
  engine::Log::Info("cointAmount: {}", coinEarnedAmount);
}

bool Recycled_EndgameUIController::ownsLevel() const {
  const Level* level = CurrentLevel();
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // Without a level or a store the answer is no, so ShowButtons then offers the ad retry and not
  // the plain replay.
  return level && store &&
         store->hasShopItem(ItemKey(SHOP_TYPE::LEVEL, level->levelID), level->levelID);
}

void Recycled_EndgameUIController::ShowButtons() {
  SetShown(x2Group, !x2Claimed_);
  SetShown(bestScorePane, bestScore);
  SetShown(tomenuButton, true);
  const bool owned = ownsLevel();
  SetShown(replayButton, owned);
  SetShown(buttonAdsTryMore, !owned);
}

void Recycled_EndgameUIController::X2Coin() {
  if (x2Claimed_) return;
  ShowRewarded(*this, [](Recycled_EndgameUIController& screen) {
    // Two requests may both complete; only the first pays.
    if (screen.x2Claimed_) return;
    screen.x2Claimed_ = true;
    SetShown(screen.x2Group, false);
    PlayEffect(&AudioManager::getReward);
    const int amount =
        Doors().isCustomMap() ? endgame_coins::kCustomMapAdCoins : 2 * screen.coinEarnedAmount;
    if (PlayerPersistentData* store = PlayerPersistentData::instance()) AddCoins(*store, amount);
    if (ClaimPopUp_DataLoad* popup = screen.claimPopUpLoad.get()) {
      UIScene* panel = popup->gameObject().GetComponent<UIScene>();
      // The popup's callback can fire after the panel is gone, so it holds a ref and tests it
      // before closing.
      const engine::Ref<UIScene> target = panel;
      popup->LoadCoinBonus(engine::TextLanguage::Translate(kX2Heading), amount, [target] {
        if (target) PopUpEvent::Instance().OnExitClick(*target);
      });
      if (panel) PopUpEvent::Instance().OnOpenClick(*panel);
    }
    Doors().LogEvent("watch_get_x2_coin_endgame");
  });
}

void Recycled_EndgameUIController::WatchAdTryOnceMore() {
  // The retry makes no use of the screen, yet it still happens only if the screen lives when the
  // ad completes.
  ShowRewarded(*this, [](Recycled_EndgameUIController&) {
    ResetRun();
    Doors().LogEvent("watch_get_try_again_play_level");
  });
}

void Recycled_EndgameUIController::UnlockLevel() {
  const Level* level = CurrentLevel();
  PlayerPersistentData* store = PlayerPersistentData::instance();
  // Ownership is asked again at the press, so pressing twice does not pay twice.
  if (!level || !store || ownsLevel()) return;
  if (!Doors().CheckEnoughCoin(level->price)) return;
  if (!store->checkBuy(level->price)) return;
  // This is the same key that ownsLevel asks for, so later checks find the level owned.
  store->unlockItem(ItemKey(SHOP_TYPE::LEVEL, level->levelID));
  SetShown(replayButton, true);
  SetShown(buttonAdsTryMore, false);
}

void Recycled_EndgameUIController::PressedRematchBtn() {
  RunScreenDoors& doors = Doors();
  // Cancelled before the reset, so a notice from the finished run does not run over into the next
  // one.
  doors.CancelMissionNotices();
  doors.ShowBannerAds();
  ResetRun();
  doors.ShowShopOpenButton(false);
  doors.ShowInterstitial();
}
