// GameController: the launch, the end countdown, the end of the run, pause, reset and the way
// back to the menu.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/widgets/TextLabel.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameTimeManager.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/run/WholeNumbers.h"
#include "gameplay/vehicles/Vehicle.h"
#include "services/AudioAdsManager.h"
#include "services/VelmoBridge.h"

namespace {

// The engine's text for the pool entry at `index` ("Rookie (Doll)"), or the index in decimal
// when the pool has no such entry.
std::string PoolEntryText(const std::vector<ItemTemplate>& pool, int index, std::string_view type) {
  // An index outside the pool still gives a usable text: 40 in a pool of 12 becomes "40", and -1
  // becomes "-1".
  if (index < 0 || index >= static_cast<int>(pool.size())) return std::to_string(index);
  const ItemTemplate& item = pool[static_cast<std::size_t>(index)];
  // The prefab's name goes first, with the item name standing in when it is empty.
  return fmt::format("{} ({})", item.prefab.name.empty() ? item.itemName : item.prefab.name, type);
}

}  // namespace

void GameController::startSimulate(float amount) {
  // A second tap during the flight, or a launch while props are being placed, ends here before any
  // trial use or play is counted.
  if (_currentState != GAMESTATE::PREGAME_READY) {
    engine::Log::Warning("GameController: launch ignored in {}", GameStateName(_currentState));
    return;
  }
  Doll* doll = currentDoll.get();
  if (!doll) {
    engine::Log::Error("GameController: no doll to launch");
    return;
  }
  amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  PlayerPersistentData* player = PlayerPersistentData::instance();
  // Trial uses are updated before the label is told to refresh, so that it does not show the count
  // from before this launch.
  if (player) player->updateRemainTempItem();
  RunHooks::refreshTrialLabel().Invoke();
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->ShowAudioAd();
  // Waits one second of game time, then asks the bridge afresh whether an audio ad is showing; the
  // banner appears only if none is.
  DelayAction(
      [] {
        VelmoBridge* facade = VelmoBridge::instance();
        const AudioAdsManager* audioAds = facade ? facade->AudioAds() : nullptr;
        if (facade && !(audioAds && audioAds->isShowAudioAd)) facade->ShowBannerAds();
      },
      1.0f);
  if (const Level* level = currentLevel.get()) level->AllowActive();
  LogPlayEvents();
  if (player) {
    // The same raised number is stored and reported: a stored 6 becomes 7 in both places.
    // CheckShowRate at the end of the run therefore already counts this run.
    const int plays = player->AmountPlay() + 1;
    player->SetAmountPlay(plays);
    if (VelmoBridge* facade = VelmoBridge::instance())
      facade->SetUserProperty("AmountPlay", std::to_string(plays));
  }
  FoundationHooks::playEffect().Invoke("startFall", 1.0f);
  Vehicle* vehicle = currentVehicle.get();
  doll->BeginSimulate(amount, vehicle);
  if (Kit* kit = currentKit.get()) kit->StartSimulate(*doll);
  Show(useKitButton, currentKit.get() != nullptr);
  Show(ejectButton, vehicle != nullptr);
  SetState(GAMESTATE::SIMULATING);
  // The reset button is offered during the flight only to a player who has finished at least one
  // level.
  if (player && player->CountFinishLevel() > 0) Show(resetBtn, true);
}

void GameController::LogPlayEvents() const {
  const GameData* data = gFData.get();
  VelmoBridge* facade = VelmoBridge::instance();
  // Both are needed: the catalogue for the names and the bridge to send them.
  if (!data || !facade) return;
  facade->LogEvent("play_char_" + PoolEntryText(data->dollPoolPrefab, lastDollID, "Doll"));
  const Level* level = currentLevel.get();
  facade->LogEvent("play_level_" + std::to_string(level ? level->levelID : 0));
  // An id of -1 means no vehicle and gets its own word, where PoolEntryText would give "-1".
  facade->LogEvent("play_vehicle_" +
                   (lastVehicleID == -1
                        ? std::string("no_vehicle")
                        : PoolEntryText(data->vehiclePoolPrefab, lastVehicleID, "Vehicle")));
}

void GameController::resetSimulate() {
  // A reset can come out of a pause, which left the time scale at 0; the new run would stand still
  // without this.
  engine::Time::SetTimeScale(1.0f);
  engine::Time::SetFixedDeltaTime(0.02f);
  if (GameData* data = gFData.get()) data->isFreeTrial = false;
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadGameplay();
  // Cleared here and in the saved data, before startNewGame, so that the kit of the old run is not
  // carried on.
  lastKitID = -1;
  if (PlayerPersistentData* player = PlayerPersistentData::instance()) player->SetLastKitID(-1);
  stopCountEndgame();
  startNewGame();
}

void GameController::startCountEndGame() {
  // Repeated calls while the doll rests must not start the count over; the flag is cleared by
  // stopCountEndgame alone.
  if (counting) return;
  counting = true;
  if (TextLabel* label = lbCount.get()) label->gameObject().SetActive(true);
  StopCoroutine(counter);
  counter = StartCoroutine(CountDown());
}

// The label reads "3" after one second, "2" after two and "1" after three, and the run ends after
// four. The waits follow game time, so a pause at time scale 0 holds the count.
engine::Routine GameController::CountDown() {
  auto show = [this](const char* text) {
    if (TextLabel* label = lbCount.get()) label->SetText(text);
  };
  show("");
  co_await engine::WaitForSeconds{1.0f};
  for (const char* text : {"3", "2", "1"}) {
    FoundationHooks::playEffect().Invoke("countDown", 1.0f);
    show(text);
    co_await engine::WaitForSeconds{1.0f};
  }
  if (TextLabel* label = lbCount.get()) label->gameObject().SetActive(false);
  // Must stay the last step: endGame calls stopCountEndgame, which stops this very routine.
  endGame(RunEnd::Rest);
}

// Also works with no countdown running; it then just hides the label and leaves the flag false, so
// callers need not check first.
void GameController::stopCountEndgame() {
  StopCoroutine(counter);
  counter = {};
  counting = false;
  if (TextLabel* label = lbCount.get()) label->gameObject().SetActive(false);
}

void GameController::endGame(RunEnd cause) {
  // Ends a run once: the state leaves SIMULATING below, so a later call with another cause cannot
  // replace endedBy or count the achievements twice.
  if (_currentState != GAMESTATE::SIMULATING) return;
  stopCountEndgame();
  endedBy = cause;
  CheckShowRate();
  showUIs(true);
  SetState(GAMESTATE::POSTGAME);
  CountAchievements();
  lastKitID = -1;
  if (PlayerPersistentData* player = PlayerPersistentData::instance()) player->SetLastKitID(-1);
}

void GameController::CountAchievements() const {
  GameData* data = gFData.get();
  if (!data) return;
  const Doll* doll = currentDoll.get();
  const Vehicle* vehicle = currentVehicle.get();
  const std::int64_t total = scoreP1.totalScore;
  // The order is fixed, since the position in the array is added to the first id of each group. A
  // missing doll or vehicle counts as 0. Air time is rounded with halves going to the even number,
  // so 12.5 seconds count as 12, while flips are cut to whole ones. The last entry is an integer
  // division: a total of 1000 gives 33.
  const std::array<std::int64_t, 8> amounts = {
      1,
      total,
      doll ? static_cast<std::int64_t>(doll->listBreakPart.size()) : 0,
      doll ? static_cast<std::int64_t>(doll->listTornPart.size()) : 0,
      doll ? RoundHalfEven(doll->TotalAirTime) : 0,
      doll ? TruncateToInt64(doll->TotalFlipCount) : 0,
      vehicle ? vehicle->totalBreaks : 0,
      total / 30,
  };
  // Element ids by group; the last amount goes to the first group only.
  for (int i = 0; i < 8; ++i) data->AchievementUpdate(1 + i, amounts[static_cast<std::size_t>(i)]);
  // Ids 11 to 17 here and 18 to 24 below; stopping at 7 keeps the eighth amount out of both
  // groups.
  for (int i = 0; i < 7; ++i) data->AchievementUpdate(11 + i, amounts[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 7; ++i) data->AchievementUpdate(18 + i, amounts[static_cast<std::size_t>(i)]);
}

void GameController::CheckShowRate() const {
  const PlayerPersistentData* player = PlayerPersistentData::instance();
  if (!player || player->CanShowRate() != 0) return;
  const int plays = player->AmountPlay() + player->AmountPlayOnline();
  // Offline and online plays count together, so the panel comes up at 3, 7, 11 and so on.
  if (plays > 2 && plays % 4 == 3) RunHooks::showRatePanel().Invoke();
}

void GameController::pauseGame() {
  // A second pause would store PAUSE as the state to return to, and resumeGame could then no
  // longer leave it.
  if (_currentState == GAMESTATE::PAUSE) return;
  prevPause = _currentState;
  engine::Time::SetTimeScale(0.0f);
  SetState(GAMESTATE::PAUSE);
}

void GameController::resumeGame() {
  if (_currentState != GAMESTATE::PAUSE) return;
  SetState(prevPause);
  // The time manager restores the speed when there is one; without it the scale is set here, or
  // the game would stay frozen at 0.
  if (GameTimeManager* time = GameTimeManager::instance())
    time->normalTime();
  else
    engine::Time::SetTimeScale(1.0f);
}

void GameController::toMenu() {
  // Leaving from a pause would otherwise carry the stopped time into the menu.
  if (GameTimeManager* time = GameTimeManager::instance()) time->normalTime();
  if (GameData* data = gFData.get()) data->loadLevelsList = false;
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadMenu();
}

void GameController::toLevels() {
  if (GameTimeManager* time = GameTimeManager::instance()) time->normalTime();
  // Set before the load starts, so that the menu finds the flag when it comes up; toMenu clears it
  // in the same place.
  if (GameData* data = gFData.get()) data->loadLevelsList = true;
  if (LoadUIAsync* loader = LoadUIAsync::instance()) loader->LoadMenu();
}

void GameController::showUIs(bool flag) const {
  Show(UIs, flag);
  RunHooks::showCoinBar().Invoke(flag);
}

void GameController::DelayAction(std::function<void()> act, float time) {
  StartCoroutine(Delayed(std::move(act), time));
}

engine::Routine GameController::Delayed(std::function<void()> act, float time) {
  // The wait runs in game time, so a pause also delays the action.
  co_await engine::WaitForSeconds{time};
  if (act) act();
}
