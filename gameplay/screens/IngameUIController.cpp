/*
 * Drives the in-game HUD from two events of the run controller: state changes choose which groups
 * and power-bar mode are shown, score changes refresh the labels. Start caches the controller,
 * catalogue and player data, subscribes, and then catches up with whatever already happened;
 * OnDestroy removes the subscriptions. The end of a run goes through EndOfRun, which either hands
 * over to a one-time callback or fills the result screen and asks for an interstitial. Ads and kit
 * consumption are reached through the RunScreenDoors seam.
 */
#include "gameplay/screens/IngameUIController.h"

#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/wiring/Seam.h"
#include "gameplay/props/Level.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/RunResultScreen.h"
#include "gameplay/screens/RunScreenDoors.h"
#include "gameplay/screens/SwingingPowerBar.h"
#include "gameplay/screens/WatchForFreeTrialItem.h"
#include "gameplay/tutorial/Tutorial.h"

namespace {

engine::Ref<IngameUIController> gInstance;

// An unset object is skipped, so a HUD without one of the groups still works.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Activates the bar before its mode is set, and returns it so that the mode call can be chained.
SwingingPowerBar& ShowBar(SwingingPowerBar& bar) {
  bar.gameObject().SetActive(true);
  return bar;
}

}  // namespace

IngameUIController* IngameUIController::Instance() {
  return gInstance.get();
}

void IngameUIController::Awake() {
  // A HUD of a scene being replaced does not hold the place.
  if (!gInstance || gInstance->gameObject().pendingDestroy()) gInstance = this;
}

void IngameUIController::Start() {
  gameController = GameController::instance();
  data = GameData::instance();
  playerData = PlayerPersistentData::instance();
  GameController* run = gameController.get();
  // Without a run controller the HUD subscribes to nothing and makes no offer.
  if (!run) return;
  // Both subscriptions are registered under this object, which is the key OnDestroy removes them
  // by.
  run->OnStateChange().Subscribe(*this, [this](GAMESTATE state) { OnGameStateChange(state); });
  run->scoreP1.OnScoreChange.Subscribe(*this, [this](std::int64_t total) { ShowScore(total); });
  // The controller may have set up its run before this start: show that run's look now.
  if (run->State() != GAMESTATE::JUST_LOADED) OnGameStateChange(run->State());
  // The event fires only on later changes, so the present total is shown by hand.
  ShowScore(run->scoreP1.totalScore);
  OfferFreeTrial();
}

// Rebuilds dollList on each call with the visible dolls the player does not own. False means the
// list is empty, so OfferFreeTrial must not pick from it.
bool IngameUIController::CheckShowFreeTrialDoll() {
  dollList.clear();
  const GameData* catalogue = data.get();
  const PlayerPersistentData* store = playerData.get();
  if (!catalogue || !store) return false;
  for (const ItemTemplate& doll : catalogue->dollPoolPrefab)
    if (!doll.isHide && !store->hasShopItem(doll.key(), doll.id)) dollList.push_back(doll);
  return !dollList.empty();
}

bool IngameUIController::CheckShowFreeTrialVehicle() {
  vehicleList.clear();
  const GameData* catalogue = data.get();
  const PlayerPersistentData* store = playerData.get();
  if (!catalogue || !store) return false;
  for (const ItemTemplate& vehicle : catalogue->vehiclePoolPrefab)
    if (!store->hasShopItem(vehicle.key(), vehicle.id)) vehicleList.push_back(vehicle);
  return !vehicleList.empty();
}

void IngameUIController::OfferFreeTrial() {
  WatchForFreeTrialItem* offer = WatchForFreeTrialItem::instance();
  const PlayerPersistentData* store = playerData.get();
  if (!offer || !store) return;
  // A tutorial run is not interrupted by an offer.
  if (store->ExistTmpItem() && !Tutorial::SequenceDue()) {
    // The upper end is exclusive: this draws 0 or 1, and the pick below stays within 0 to size -
    // 1.
    const bool vehicle = engine::Random::Range(0, 2) == 1;
    // Bound by reference before the check below refills the same list, so the pick reads the fresh
    // contents. If the drawn kind has no candidates, the other is not tried.
    std::vector<ItemTemplate>& candidates = vehicle ? vehicleList : dollList;
    if (vehicle ? CheckShowFreeTrialVehicle() : CheckShowFreeTrialDoll()) {
      const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
      offer->SetData(candidates[static_cast<std::size_t>(pick)],
                     vehicle ? SHOP_TYPE::VEHICLE : SHOP_TYPE::DOLL);
    }
  }
  // Refreshed even when no item was offered.
  offer->setTempItemStatusText();
}

// The handlers capture this, so they must be gone before the HUD is; otherwise the controller's
// next event would call into a destroyed object.
void IngameUIController::OnDestroy() {
  if (GameController* run = gameController.get()) {
    run->OnStateChange().UnsubscribeAll(*this);
    run->scoreP1.OnScoreChange.UnsubscribeAll(*this);
  }
}

void IngameUIController::OnGameStateChange(GAMESTATE state) {
  SwingingPowerBar* bar = pBar.get();
  switch (state) {
    case GAMESTATE::PREGAME_READY:
      // Lets the next POSTGAME run EndOfRun again.
      runEnded_ = false;
      // Despite its name, this group is shown before launch and hidden in flight;
      // groupBottomSimulating is shown in flight.
      SetShown(simulating, true);
      SetShown(kitGrid, true);
      SetShown(groupBottomSimulating, false);
      if (bar) ShowBar(*bar).prepare();
      break;
    case GAMESTATE::PREGAME_PROPS:
      SetShown(simulating, true);
      SetShown(groupBottomSimulating, false);
      if (bar) ShowBar(*bar).propsplacing();
      break;
    case GAMESTATE::SIMULATING:
      SetShown(simulating, false);
      SetShown(kitGrid, false);
      if (const GameController* run = gameController.get())
        Seam<RunScreenDoors>::current().ConsumeChosenKit(*run);
      SetShown(groupBottomSimulating, true);
      if (bar) ShowBar(*bar).simulating();
      break;
    case GAMESTATE::POSTGAME:
      SetShown(simulating, false);
      EndOfRun();
      break;
    case GAMESTATE::PAUSE:
      // Only this group changes. The state raised on resume runs its own case again, which shows
      // the group if that state needs it.
      SetShown(simulating, false);
      break;
    case GAMESTATE::JUST_LOADED:
      break;
  }
}

void IngameUIController::EndOfRun() {
  // The flag is set as it is tested, so a repeated POSTGAME does nothing until PREGAME_READY
  // clears it.
  if (std::exchange(runEnded_, true)) return;
  if (endgameCallback) {
    // Emptied before it is called, so it runs once, and a new callback it installs is not wiped.
    // It replaces both the result screen and the interstitial.
    std::exchange(endgameCallback, nullptr)();
    return;
  }
  ShowEndgame(true);
  Seam<RunScreenDoors>::current().ShowInterstitial();
}

void IngameUIController::ShowScore(std::int64_t total) {
  if (TextLabel* label = lbScore.get()) label->SetText(std::to_string(total));
  TextLabel* best = lbBest.get();
  const GameController* run = gameController.get();
  const Level* level = run ? run->currentLevel() : nullptr;
  const PlayerPersistentData* store = playerData.get();
  // The best score is stored per level, so without a level or player data the label keeps its
  // text.
  if (best && level && store) best->SetText(std::to_string(store->getBestScore(level->levelID)));
}

// The flag chooses only how the panel opens: as a pop-up or as a scene. The result figures are
// filled in either way, even when no panel is set, as long as a run controller exists.
void IngameUIController::ShowEndgame(bool isPopUp) {
  if (UIScene* panel = endgame.get()) {
    if (isPopUp)
      PopUpEvent::Instance().OnOpenClick(*panel);
    else
      UISceneEvent::Instance().SceneOn(*panel);
  }
  const GameController* run = gameController.get();
  if (!run) return;
  const Score& sheet = run->scoreP1;
  if (RunResultScreen* screen = endgameController.get())
    screen->show(sheet.totalScore, sheet.damageScore, sheet.airScore, sheet.flipScore,
                 sheet.boneBreakScore, sheet.vehicleScore, sheet.dismemberScore);
  ShowScore(sheet.totalScore);
}

void IngameUIController::ShowBanner() {
  Seam<RunScreenDoors>::current().ShowBannerAds();
}

void IngameUIController::HideBanner() {
  Seam<RunScreenDoors>::current().HideBanner();
}
