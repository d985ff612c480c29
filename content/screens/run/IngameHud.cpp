/*
 * Assembles the canvas of a run and hands its pieces to the objects that use them. BuildIngameHud
 * makes the root and its controllers, then adds layer after layer: the top bar, the pregame group,
 * the kit grid, the flight group, the power bar, the pickers, the end screen, the pause panel, the
 * tutorial and the popups. Later siblings are drawn over earlier ones, so the order of the calls
 * is also the stacking order. Parts are stored in the run controller, the HUD controller or
 * IngameRefs, some in more than one. Clicks meant for the run fetch GameController::instance()
 * when they happen instead of keeping `run`.
 */
#include "content/screens/run/IngameHud.h"

#include <functional>
#include <vector>

#include "content/screens/RatePopup.h"
#include "content/screens/RewardPopup.h"
#include "content/screens/UiParts.h"
#include "content/screens/run/EndgameScreen.h"
#include "content/screens/run/IngameParts.h"
#include "content/screens/run/ItemPicker.h"
#include "content/screens/run/KitCells.h"
#include "content/screens/run/MissionNotices.h"
#include "content/screens/run/MissionWidget.h"
#include "content/screens/run/PausePanel.h"
#include "content/screens/run/TrialAndTicket.h"
#include "content/screens/run/TutorialOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/widgets/CanvasAdapter.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/run/RunNavigation.h"
#include "gameplay/screens/IngameRefs.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/PowerBarEvent.h"
#include "gameplay/screens/Recycled_EndgameUIController.h"
#include "gameplay/screens/Recycled_PowerBar.h"
#include "menus/rate/RatePanel.h"

using namespace ingame_parts;

namespace {

constexpr int kSortingOrder = 10;   // under the traveling canvas
// Negative because it is measured from the top edge; it suits only elements anchored at the top.
constexpr float kTopRow = -190.0f;  // below the banner room and level with the coin pane
constexpr float kRoundButton = 150.0f;
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};

// One round button of a bottom row and what it asks of the live run controller.
struct RowButton {
  const char* name;
  const char* art;
  const char* icon;
  const char* caption;
  // A member function pointer can be given directly: std::function calls it on the controller
  // passed in, so &GameController::Eject becomes run.Eject().
  std::function<void(GameController&)> act;
};

// The buttons along the bottom left of `parent`, in order; their objects.
std::vector<engine::GameObject*> BottomRow(engine::Transform& parent,
                                           const std::vector<RowButton>& buttons) {
  std::vector<engine::GameObject*> objects;
  for (const RowButton& row : buttons) {
    // The slot follows the number of buttons already built: x is 40, 230, 420, which leaves 40
    // between buttons 150 wide. The height of 96 makes room for the caption, whose box hangs 52
    // below the button and ends 44 above the screen edge.
    const glm::vec2 slot{40.0f + 190.0f * static_cast<float>(objects.size()), 96.0f};
    AnimatedButton& button = IconButton(row.name, parent, row.art, row.icon, slot, kRoundButton,
                                        row.caption, kBottomLeft);
    // `act` is copied into the closure because `row` belongs to the caller's temporary list, which
    // is gone by the time of a click.
    button.onClick().Subscribe(button, [act = row.act] {
      if (GameController* run = GameController::instance()) act(*run);
    });
    // Kept in list order, since the caller picks the buttons out by index.
    objects.push_back(&button.gameObject());
  }
  return objects;
}

// Anchored at the top and shifted 110 right of the middle: on the 1080 wide reference it spans 420
// to 880, and the pause button starts at 910. The two labels that change during play are stored in
// `hud`; the captions are fixed translations.
engine::GameObject& ScorePlate(engine::Transform& parent, IngameUIController& hud) {
  // Between the coin pane (top left) and the pause button (top right).
  engine::Image& plate =
      ui_parts::Picture("ScorePlate", parent, "ui/ingame/hud_score", {110.0f, kTopRow + 6.0f},
                        {460.0f, 170.0f}, {0.5f, 1.0f});
  plate.raycastTarget = false;
  engine::Transform& t = plate.transform();
  Caption("ScoreCaption", t, "Score", 32, {0.0f, 54.0f}, {300.0f, 42.0f},
          engine::TextAnchor::MiddleCenter, {1.0f, 0.62f, 0.26f, 1.0f});
  hud.lbScore = &BoundLabel("lbScore", t, 72, {0.0f, 4.0f}, {420.0f, 80.0f});
  Caption("BestCaption", t, "Best", 30, {-92.0f, -52.0f}, {170.0f, 40.0f},
          engine::TextAnchor::MiddleRight, kSoft);
  hud.lbBest = &BoundLabel("lbBest", t, 32, {108.0f, -52.0f}, {200.0f, 40.0f},
                           engine::TextAnchor::MiddleLeft, kGold);
  return plate.gameObject();
}

// Before the launch, below the kit column: the menu's custom-face screen.
void CustomFaceButton(engine::Transform& pregame, IngameRefs& refs) {
  AnimatedButton& face = ui_parts::Button("CustomFaceButton", pregame, "ui/face/button",
                                          {65.0f, -290.0f}, {kRoundButton, kRoundButton});
  // Anchor and pivot move to the middle of the left edge, so the button keeps its distance from
  // that edge at any canvas width.
  auto* rect = face.gameObject().GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  rect->SetPivot({0.0f, 0.5f});
  face.onClick().Subscribe(face, [] {
    // The state is read at the click: a tap without a run, or in any state but PREGAME_READY, is
    // ignored.
    const GameController* run = GameController::instance();
    if (run && run->State() == GAMESTATE::PREGAME_READY)
      RunNavigation::ToCustomFace(GameData::instance());
  });
  refs.customFaceBtn = &face.gameObject();
}

}  // namespace

IngameUIController& BuildIngameHud(GameController& run) {
  // Lives until the function returns, so all the building below falls inside it.
  engine::BuildScope scope;
  engine::RectTransform& root = engine::RectTransform::Create("IngameCanvas");
  engine::GameObject& object = root.gameObject();
  object.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  object.AddComponent<engine::CanvasScaler>();
  object.AddComponent<CanvasAdapter>();
  auto& hud = object.AddComponent<IngameUIController>();
  // On an object of its own: a second copy (a scene replaced late) removes only itself.
  auto& refs =
      engine::GameObject::Create("IngameRefs", &root.transform())->AddComponent<IngameRefs>();
  engine::Transform& canvas = root.transform();

  // Shown again at the end of every run: the pause button and the score.
  engine::RectTransform& top = ui_parts::FullNode("UIs", canvas);
  // Anchored by its top right corner: 40 in from the side and 190 down. Its click is wired further
  // down, once the pause panel exists.
  AnimatedButton& pause =
      IconButton("PauseButton", top.transform(), "ui/ingame/button_round_purple",
                 "ui/ingame/icon_pause", {-40.0f, kTopRow}, 130.0f, {}, {1.0f, 1.0f});
  ScorePlate(top.transform(), hud);
  // The run controller gets the whole group, so pause and score are switched together.
  run.buttons.UIs = &top.gameObject();
  refs.pauseBtn = &pause.gameObject();

  // Before the launch.
  engine::RectTransform& pregame = ui_parts::FullNode("Simulating", canvas);
  // A group within the pregame group: the bottom buttons and the ticket display can be hidden on
  // their own, while the custom-face button, a child of the outer group, stays.
  engine::RectTransform& below = ui_parts::FullNode("BelowGrid", pregame.transform());
  const auto pregameButtons = BottomRow(
      below.transform(), {{"DollButton", "ui/ingame/button_round_blue", "ui/ingame/icon_doll",
                           "Doll", &GameController::selectDolls},
                          {"VehicleButton", "ui/ingame/button_round_blue", "ui/ingame/icon_vehicle",
                           "Vehicle", &GameController::selectVehicles},
                          {"PropsButton", "ui/ingame/button_round_orange", "ui/ingame/icon_props",
                           "Props", &GameController::selectProps}});
  // Index 2 is the third entry of the list above. Reordering that list means changing this index
  // and the one used for vehicleBtn.
  engine::GameObject& props = *pregameButtons[2];
  props.SetActive(false);
  run.buttons.propsButton = &props;
  hud.simulating = &pregame.gameObject();
  refs.belowGrid = &below.gameObject();
  refs.vehicleBtn = pregameButtons[1];
  BuildTicketDisplay(below.transform(), refs);
  // The same object as hud.simulating, so switching it through either one affects both.
  refs.ingameDetector = &pregame.gameObject();

  // The kit grid hangs on the canvas and not on the pregame group, so switching that group leaves
  // it alone; it has handles of its own below.
  const KitGrid kits = BuildKitGrid(canvas, [](int id) {
    if (GameController* live = GameController::instance()) live->createKit(id);
  });
  hud.kitGrid = &kits.grid;
  refs.kitGrid = &kits.grid;
  refs.leftGrid = &kits.column;
  refs.kit2Btn = kits.kit2;
  CustomFaceButton(pregame.transform(), refs);

  // During the flight.
  engine::RectTransform& flight = ui_parts::FullNode("BottomSimulating", canvas);
  const auto flightButtons = BottomRow(
      flight.transform(), {{"UseKitButton", "ui/ingame/button_round_orange", "ui/ingame/icon_kit",
                            "Use kit", &GameController::UseKit},
                           {"EjectButton", "ui/ingame/button_round_blue", "ui/ingame/icon_eject",
                            "Eject", &GameController::Eject},
                           {"ResetButton", "ui/ingame/button_round_red", "ui/ingame/icon_reset",
                            "Reset", &GameController::ClickResetSimulate}});
  // The buttons and their group both start inactive, so showing one takes two steps: the group
  // through groupBottomSimulating and the button through run.buttons.
  for (engine::GameObject* button : flightButtons) button->SetActive(false);
  run.buttons.useKitButton = flightButtons[0];
  run.buttons.ejectButton = flightButtons[1];
  run.buttons.resetBtn = flightButtons[2];
  flight.gameObject().SetActive(false);
  hud.groupBottomSimulating = &flight.gameObject();

  Recycled_PowerBar& bar = BuildPowerBar(canvas);
  hud.pBar = bar;
  // BuildPowerBar puts the PowerBarEvent on the launch picture, so it is fetched from there.
  if (engine::GameObject* launch = bar.dismount.get())
    refs.powerBarEvent = launch->GetComponent<PowerBarEvent>();
  // The picker is an argument, so it is complete before the trial offer adds anything, and lies
  // under it.
  BuildTrialOffer(canvas, BuildItemPicker(canvas));

  CanvasTextLabel& count = BoundLabel("lbCount", canvas, 280, {0.0f, 260.0f}, {600.0f, 320.0f},
                                      engine::TextAnchor::MiddleCenter, kGold);
  // Starts hidden; the run controller reaches it through the pointer set below.
  count.gameObject().SetActive(false);
  run.countdown.lbCount = &count;

  // The scene and controller go to the HUD, which runs the screen; the panel, body, button row and
  // home button go to the refs for the tutorial.
  const EndgameScreen endgame = BuildEndgameScreen(canvas);
  hud.endgame = endgame.scene;
  hud.endgameController = endgame.controller;
  refs.endGamePanel = &endgame.scene.gameObject();
  refs.endGameScreen = &endgame.body;
  refs.endGameDetector = &endgame.buttons;
  refs.homeBtn = &endgame.homeButton;

  UIScene& pausePanel = BuildPausePanel(canvas);
  const engine::Ref<UIScene> pauseTarget = pausePanel;
  pause.onClick().Subscribe(pause, [pauseTarget] {
    GameController* live = GameController::instance();
    // A second tap while paused ends here, so the game isn't paused again and the panel isn't
    // opened twice.
    if (!live || live->State() == GAMESTATE::PAUSE) return;
    live->pauseGame();
    if (pauseTarget) PopUpEvent::Instance().OnOpenClick(*pauseTarget);
  });

  BuildMissionWidget(canvas);
  // Over the HUD, the end screen and the pause panel; the popups that ask for an answer (the
  // rate popup, the reward popup with the tutorial's prizes) stay above it.
  BuildTutorialOverlay(canvas, refs);

  RatePanel& rate = BuildRatePopup(canvas);
  // The hook carries the run's request to the panel; with the Ref, a request after the panel is
  // gone does nothing.
  RunHooks::showRatePanel().Subscribe(rate, [target = engine::Ref<RatePanel>(rate)] {
    if (target) target->Show();
  });

  BuildMissionNotices(canvas);
  UIScene& reward = BuildRewardPopup(canvas);
  // One reward popup serves both the end screen and the tutorial, so both get the same pointer.
  auto* claim = reward.gameObject().GetComponent<ClaimPopUp_DataLoad>();
  endgame.controller.claimPopUpLoad = claim;
  refs.claim = claim;
  return hud;
}
