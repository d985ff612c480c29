#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/catalogue/items/ItemTemplate.h"
#include "foundation/widgets/TextLabel.h"
#include "gameplay/run/GameState.h"

class GameController;
class GameData;
class PlayerPersistentData;
class RunResultScreen;
class SwingingPowerBar;
class UIScene;

// The run's HUD: switches its panels and the power bar's look with every state of the run
// controller, spends the chosen kit at the launch, shows the running score and the level's
// best, and opens the end-of-run screen (with an interstitial) when the run is over, unless
// the tutorial has asked to take that moment over.
class IngameUIController : public engine::Component {
 public:
  // The first HUD to wake (while it lives), or null.
  static IngameUIController* Instance();

  engine::Ref<GameController> gameController;  // taken when it starts
  engine::Ref<PlayerPersistentData> playerData;
  engine::Ref<GameData> data;
  // Set on the scene object.
  engine::Ref<SwingingPowerBar> pBar;
  engine::Ref<engine::GameObject> groupBottomSimulating;  // shown during the flight
  engine::Ref<engine::GameObject> simulating;             // shown before the launch
  engine::Ref<engine::GameObject> kitGrid;
  engine::Ref<UIScene> endgame;
  engine::Ref<RunResultScreen> endgameController;
  engine::Ref<TextLabel> lbScore;
  engine::Ref<TextLabel> lbBest;
  // Run once, instead of the end-of-run screen, at the next POSTGAME (set by the tutorial).
  std::function<void()> endgameCallback;
  // The free-trial offer's candidates: dolls and vehicles the player does not own.
  std::vector<ItemTemplate> dollList;
  std::vector<ItemTemplate> vehicleList;

  void Awake() override;
  // Subscribes to the run controller, shows the look of its current state and, while no
  // trial is lent, may offer one.
  void Start() override;
  void OnDestroy() override;

  void OnGameStateChange(GAMESTATE state);
  // The running total, and the level's stored best.
  void ShowScore(std::int64_t total);
  // Opens the end-of-run screen (as a popup, or as a full screen) and fills it with the score
  // sheet.
  void ShowEndgame(bool isPopUp);
  // The offer's candidates: the dolls neither owned nor hidden; the vehicles not owned (hidden
  // ones too). Whether one is left.
  bool CheckShowFreeTrialDoll();
  bool CheckShowFreeTrialVehicle();
  // At the run's start, while no trial is lent: a doll or a vehicle, drawn with equal chance,
  // offered at random among its candidates; none when the drawn kind has none.
  void OfferFreeTrial();
  // Buttons: the banner ad.
  void ShowBanner();
  void HideBanner();

 private:
  void EndOfRun();

  // The end of this run has been handled (a resume from a pause in POSTGAME raises it again).
  bool runEnded_ = false;
};
