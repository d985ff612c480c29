/*
 * Carries a single-player run from the spawned level through launch to its end. Start builds the
 * level once, and startNewGame then prepares each run and opens PREGAME_READY, the one state
 * startSimulate accepts. The launch leads to SIMULATING, from which endGame closes the run,
 * whether the rest countdown or the flight cap calls it. Items live in the spawner, the state in
 * states_, and stored progress goes through RunBookkeeping.
 */
#include "gameplay/run/GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/wiring/ServiceSlot.h"
#include "gameplay/kits/Kit.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameParticlesManager.h"
#include "gameplay/run/GameTimeManager.h"
#include "gameplay/run/LevelSpawn.h"
#include "gameplay/run/RunBookkeeping.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/run/RunNavigation.h"
#include "gameplay/vehicles/Vehicle.h"
#include "services/AudioAdsManager.h"
#include "services/VelmoBridge.h"

GameController* GameController::instance() {
  return ServiceSlot<GameController>::registered();
}

void GameController::Awake() {
  // A controller that fails to claim the slot takes neither the catalogue nor the stored choices.
  if (!ServiceSlot<GameController>::Claim(*this, false)) return;
  gFData = GameData::instance();
  spawner.SetCatalogue(gFData.get());
  if (const PlayerPersistentData* data = PlayerPersistentData::instance())
    spawner.TakeStoredChoices(*data);
}

void GameController::OnDestroy() {
  states_.OnStateChange.Clear();
}

void GameController::Start() {
  // The level comes first: startNewGame resets it and reads its mission.
  spawnLevel();
  if (const GameData* data = gFData.get()) scenery.Paint(*data);
  startNewGame();
  if (AudioManager* audio = ServiceSlot<AudioManager>::registered()) audio->ChangeVolumeBG(0.07f);
}

void GameController::spawnLevel() {
  Level* level = SpawnLevel(gFData.get());
  if (!level) return;
  // Handed to the spawner before the hook is raised, so that a handler asking for currentLevel()
  // finds the new level.
  spawner.SetLevel(level);
  RunHooks::levelSpawned().Invoke(*level);
  RunButtons::Show(buttons.propsButton, level->hasPlacers());
}

void GameController::startNewGame() {
  breakHead = false;
  endedBy = RunEnd::None;
  if (GameTimeManager* time = GameTimeManager::instance()) time->normalTime();
  if (GameParticlesManager* particles = GameParticlesManager::instance())
    particles->ResetParticles();
  if (Level* level = currentLevel()) level->ResetLevel();
  spawner.SpawnChosenItems();
  scoreP1.ResetScore();
  scenery.Reposition();
  if (const Level* level = currentLevel()) {
    const UnlockMission& mission = level->specialUnlock;
    // Shown only for a level with a mission not already done at the start; progress is stored
    // under the level's name and counts as 0 when nothing is saved.
    if (mission.amount > 0 && !mission.doneFromStart)
      RunHooks::showMission().Invoke(mission, engine::PlayerPrefs::GetInt(level->levelName, 0),
                                     false);
  }
  // Set last, so that listeners meet a run whose items, score and scenery are ready.
  states_.Set(GAMESTATE::PREGAME_READY);
}

void GameController::startSimulate(float amount) {
  if (State() != GAMESTATE::PREGAME_READY) {
    engine::Log::Warning("GameController: launch ignored in {}", GameStateName(State()));
    return;
  }
  Doll* doll = currentDoll();
  if (!doll) {
    engine::Log::Error("GameController: no doll to launch");
    return;
  }
  // NaN is tested apart because the comparisons in clamp are false for it and would let it
  // through; 1.7 becomes 1 and -0.2 becomes 0.
  amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  RunBookkeeping::UseTrialPlays();
  if (VelmoBridge* facade = VelmoBridge::instance()) facade->ShowAudioAd();
  // The lambda captures nothing and looks the bridge up again when the second is over, so it goes
  // by what is true then: an audio ad showing at that moment keeps the banner away.
  DelayAction(
      [] {
        VelmoBridge* facade = VelmoBridge::instance();
        const AudioAdsManager* audioAds = facade ? facade->AudioAds() : nullptr;
        if (facade && !(audioAds && audioAds->isShowAudioAd)) facade->ShowBannerAds();
      },
      1.0f);
  const Level* level = currentLevel();
  if (level) level->AllowActive();
  if (const GameData* data = gFData.get())
    RunBookkeeping::LogPlayEvents(*data, spawner.lastDollID, level ? level->levelID : 0,
                                  spawner.lastVehicleID);
  RunBookkeeping::CountPlay();
  FoundationHooks::playEffect().Invoke("startFall", 1.0f);
  Vehicle* vehicle = currentVehicle();
  // The vehicle may be null, which launches the doll on its own.
  doll->BeginSimulate(amount, vehicle);
  if (Kit* kit = currentKit()) kit->StartSimulate(*doll);
  RunButtons::Show(buttons.useKitButton, currentKit() != nullptr);
  RunButtons::Show(buttons.ejectButton, vehicle != nullptr);
  // Flies() is true only from here on, after doll and kit have both been started.
  states_.Set(GAMESTATE::SIMULATING);
  if (const PlayerPersistentData* player = PlayerPersistentData::instance();
      player && player->CountFinishLevel() > 0)
    RunButtons::Show(buttons.resetBtn, true);
}

// Both the spawner's kit id and the stored choice are cleared before startNewGame spawns the
// chosen items, so the new run does not take over the old kit.
void GameController::resetSimulate() {
  RunNavigation::ReloadGameplay(gFData.get());
  spawner.lastKitID = -1;
  RunBookkeeping::ForgetKitChoice();
  stopCountEndgame();
  startNewGame();
}

void GameController::endGame(RunEnd cause) {
  // The first cause wins: a cap that arrives after the rest countdown has ended the run finds
  // POSTGAME and changes nothing, so endedBy and the achievements are settled once.
  if (State() != GAMESTATE::SIMULATING) return;
  stopCountEndgame();
  endedBy = cause;
  CheckShowRate();
  showUIs(true);
  states_.Set(GAMESTATE::POSTGAME);
  if (GameData* data = gFData.get())
    RunBookkeeping::CountAchievements(*data, scoreP1.totalScore, currentDoll(), currentVehicle());
  // A kit choice lasts for one run.
  spawner.lastKitID = -1;
  RunBookkeeping::ForgetKitChoice();
}

void GameController::CheckShowRate() const {
  RunBookkeeping::CheckShowRate();
}

void GameController::readySimulate() {
  RunHooks::propsView().Invoke(false);
  if (const Level* level = currentLevel()) level->hidePropPlacers();
  states_.Set(GAMESTATE::PREGAME_READY);
}

void GameController::selectProps() {
  RunHooks::propsView().Invoke(true);
  if (const Level* level = currentLevel()) level->showPropPlacers();
  // Leaving PREGAME_READY makes startSimulate refuse a launch until readySimulate brings the state
  // back.
  states_.Set(GAMESTATE::PREGAME_PROPS);
}

void GameController::selectDolls() const {
  RunHooks::openItemPicker().Invoke(SHOP_TYPE::DOLL, false);
}

void GameController::selectVehicles() const {
  const PlayerPersistentData* player = PlayerPersistentData::instance();
  // Only the vehicle picker is told about a ticket; without player data it opens as if none were
  // in use.
  RunHooks::openItemPicker().Invoke(SHOP_TYPE::VEHICLE, player && player->isUsingTicket());
}

void GameController::selectKits() const {
  RunHooks::openItemPicker().Invoke(SHOP_TYPE::KIT, false);
}

void GameController::ClearProps() const {
  if (const Level* level = currentLevel()) level->clearProps();
}

void GameController::Eject() const {
  if (Doll* doll = currentDoll()) doll->eject();
}

void GameController::UseKit() const {
  Kit* kit = currentKit();
  if (!kit) return;
  const int left = kit->useKit();
  // The button stays while uses remain and goes with the last one.
  RunButtons::Show(buttons.useKitButton, left > 0);
}

void GameController::nextPose() const {
  if (Doll* doll = currentDoll()) doll->nextPose();
}

void GameController::prevPose() const {
  if (Doll* doll = currentDoll()) doll->prevPose();
}

void GameController::ShowFace(const std::shared_ptr<engine::Texture>& texture,
                              float aspectRatio) const {
  if (Doll* doll = currentDoll()) doll->SetFace(texture, aspectRatio);
}

void GameController::toMenu() {
  RunNavigation::ToMenu(gFData.get(), false);
}

void GameController::toLevels() {
  RunNavigation::ToMenu(gFData.get(), true);
}

void GameController::showUIs(bool flag) const {
  RunButtons::Show(buttons.UIs, flag);
  RunHooks::showCoinBar().Invoke(flag);
}

void GameController::DelayAction(std::function<void()> act, float time) {
  StartCoroutine(Delayed(std::move(act), time));
}

// `act` is taken by value so that the routine's own frame keeps it alive after DelayAction has
// returned.
engine::Routine GameController::Delayed(std::function<void()> act, float time) {
  co_await engine::WaitForSeconds{time};
  if (act) act();
}
