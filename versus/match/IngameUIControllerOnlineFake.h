#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/widgets/TextLabel.h"
#include "gameplay/run/GameState.h"
#include "versus/match/MatchClock.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class EndGameUiControllerOnlineFake;
class GameControllerOnlineFake;
class Recycled_PowerBar;
class UIScene;

// The versus HUD: the two running totals, names and avatars, the power bar, the match clock
// and the camera switch. It follows the versus controller's states and opens the versus end
// screen as a popup at POSTGAME.
class IngameUIControllerOnlineFake : public engine::Component {
 public:
  // The first HUD to wake (while it lives), or null.
  static IngameUIControllerOnlineFake* Instance();

  engine::Ref<Recycled_PowerBar> pBar;
  engine::Ref<engine::GameObject> groupBottomSimulating;  // shown during the flight
  engine::Ref<engine::GameObject> simulating;             // shown before the launch
  engine::Ref<engine::GameObject> kitGrid;
  engine::Ref<UIScene> endgame;
  engine::Ref<EndGameUiControllerOnlineFake> endgameController;
  engine::Ref<TextLabel> lbScoreP1, lbScoreP2;
  engine::Ref<TextLabel> nameP1, nameP2;
  engine::Ref<engine::Image> AvatarP1, AvatarP2;
  engine::Ref<engine::GameObject> TimeCountDownImg;  // the clock's frame
  // The match clock on TimeCountDownTxt; its seconds are set on the scene, a replay sets 90.
  MatchClock clock{*this, [] { ClockRanOut(); }};
  std::shared_ptr<engine::Sprite> camP1, camP2;  // the camera button's two faces
  std::string name2;                             // the bot's name as read at start
  engine::Ref<engine::Image> btnCam;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnGameStateChange(GAMESTATE state);
  void ShowScoreP1(std::int64_t total);
  void ShowScoreP2(std::int64_t total);
  // Shows the clock's frame and starts the one clock of a match (the controller's set-up).
  void StartMatchClock();
  // Opens the end screen (as a popup, or as a full screen) and fills it with both sheets.
  void ShowEndgame(bool isPopUp);
  // Buttons.
  void PressedChangeCamera();
  void PressYourCamera();
  void PressOpponentCamera();
  void HideBanner();
  void ShowBanner() {}

 private:
  static void ClockRanOut();
  // Each kit cell shows the stock as it stands: a replay keeps the scene, so a kit chosen and
  // never launched shows its unit again.
  void ShowKitStock() const;

  engine::Ref<GameControllerOnlineFake> match_;
};
