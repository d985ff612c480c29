/*
 * Assembles the run's canvas and hands its parts to three holders: the GameController gets the
 * buttons it toggles and the countdown label, IngameUIController gets the score labels, groups,
 * power bar and end screen, and IngameMultilang gets the caption labels. The builder creates one
 * canvas object carrying the HUD and caption components, then passes them to the helpers, which
 * add nodes and fill in the fields. Clicks travel the other way, mostly through OnRun, which looks
 * up the live controller at the moment of the click. Parts that belong to a later phase of the run
 * are built here but start inactive.
 */
#include "content/screens/first_generation/FirstGenerationRunHud.h"

#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationRunParts.h"
#include "content/screens/first_generation/FirstGenerationRunScreens.h"
#include "content/screens/run/IngameParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "first_generation_ui/run/EndgameUIController.h"
#include "first_generation_ui/run/IngameMultilang.h"
#include "first_generation_ui/run/PowerBar.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/widgets/CanvasAdapter.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/IngameUIController.h"

using namespace first_generation_run_parts;

namespace {

constexpr int kSortingOrder = 10;  // under the traveling canvas
constexpr glm::vec2 kRowButton{200.0f, 110.0f};
constexpr glm::vec2 kBarButton{280.0f, 130.0f};

// Calls `act` on the live run controller.
std::function<void()> OnRun(void (GameController::*act)()) {
  // The instance is looked up when the click comes and not when the button is built, so a click
  // with no live run does nothing and no stale controller is held.
  return [act] {
    if (GameController* run = GameController::instance()) (run->*act)();
  };
}
// A pointer to a const method is a different type from a pointer to a non-const one, so const
// actions need this second overload.
std::function<void()> OnRun(void (GameController::*act)() const) {
  return [act] {
    if (const GameController* run = GameController::instance()) (run->*act)();
  };
}

// A row of buttons along the bottom of `parent`, left to right from `x`.
glm::vec2 RowSlot(int index, float y) {
  // The step of 215 leaves 15 between buttons 200 wide: index 0 sits at x = -430 and index 3 at
  // -430 + 645 = 215.
  return {-430.0f + 215.0f * static_cast<float>(index), y};
}

// The score and best rows at the top (the group the run shows again at its end).
engine::Transform& ScoreRows(engine::Transform& canvas, IngameUIController& hud,
                             IngameMultilang& captions) {
  // Placed from the top centre of the canvas. The returned transform also becomes the parent of
  // the pause button, so that button shows and hides with the score rows.
  engine::RectTransform& top =
      ui_parts::Node("UIs", canvas, {0.0f, -300.0f}, {1080.0f, 200.0f}, {0.5f, 1.0f});
  engine::Transform& t = top.transform();
  captions.lbScore = &Text("ScoreCaption", t, 44, {-300.0f, 40.0f}, {300.0f, 70.0f});
  hud.lbScore = &Text("lbScore", t, 52, {-40.0f, 40.0f}, {260.0f, 70.0f});
  captions.lbBest = &Text("BestCaption", t, 36, {-300.0f, -30.0f}, {300.0f, 60.0f});
  hud.lbBest = &Text("lbBest", t, 40, {-40.0f, -30.0f}, {260.0f, 60.0f});
  return t;
}

// Builds the gauge and its three buttons, placed from the canvas's bottom right corner. Launch,
// ready and reset share one position, so no two of them should be active together; launch is the
// one left visible at the start.
void PowerBarParts(engine::Transform& canvas, IngameUIController& hud, IngameMultilang& captions) {
  engine::RectTransform& node =
      ui_parts::Node("PowerBar", canvas, {-30.0f, 200.0f}, {300.0f, 1000.0f}, {1.0f, 0.0f});
  auto& bar = node.gameObject().AddComponent<PowerBar>();
  engine::Transform& t = node.transform();
  ui_parts::Picture("Frame", t, "ui/bar_frame", {0.0f, 160.0f}, {120.0f, 640.0f}).raycastTarget =
      false;
  engine::Image& fill =
      ui_parts::Picture("Fill", t, "ui/bar_fill", {0.0f, 160.0f}, {90.0f, 610.0f});
  // The frame and the fill are decoration, so neither takes pointer hits.
  fill.raycastTarget = false;
  // A vertical fill from the bottom makes the amount read as height: 0 is an empty bar, and 0.5
  // would show the lower 305 of its 610 units.
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Vertical;
  fill.fillOrigin = engine::Image::kBottom;
  fill.SetFillAmount(0.0f);
  bar.imageSprite = fill;

  // No act is passed, because the launch reacts to the press itself through the PowerBarPress
  // added below, which needs the bar to work on.
  AnimatedButton& launch = CaptionButton("Dismount", t, "btn_xanh", {0.0f, -330.0f}, kBarButton,
                                         captions.lbDismount, nullptr);
  launch.gameObject().AddComponent<PowerBarPress>().bar = bar;
  bar.dismount = &launch.gameObject();
  // The ready and reset handlers outlive this function, so they capture a Ref by value and test it
  // before use.
  const engine::Ref<PowerBar> target = bar;
  AnimatedButton& ready = CaptionButton("Ready", t, "btn_xanh", {0.0f, -330.0f}, kBarButton,
                                        captions.lbReady, [target] {
                                          if (target) target->readyDismount();
                                        });
  bar.ready = &ready.gameObject();
  AnimatedButton& reset = CaptionButton("Reset", t, "btn_xanh_duong", {0.0f, -330.0f}, kBarButton,
                                        captions.lbReset, [target] {
                                          if (target) target->resetDismount();
                                        });
  bar.reset = &reset.gameObject();
  // Hidden to leave the shared spot to the launch button; the bar keeps all three objects so that
  // it can swap them.
  ready.gameObject().SetActive(false);
  reset.gameObject().SetActive(false);
  hud.pBar = bar;
}

// The buttons before the launch: the item pickers, the prop view and the doll's pose.
void PregameButtons(engine::Transform& canvas, GameController& run, IngameUIController& hud,
                    IngameMultilang& captions) {
  engine::RectTransform& pregame = ui_parts::FullNode("Simulating", canvas);
  engine::Transform& t = pregame.transform();
  // Measured from the canvas centre: on the 1920-high reference canvas the bottom edge is at -960,
  // so this row lies 160 above it.
  const float y = -800.0f;
  CaptionButton("Doll", t, "btn_xanh", RowSlot(0, y), kRowButton, captions.lbDoll,
                OnRun(&GameController::selectDolls));
  CaptionButton("Vehicle", t, "btn_xanh", RowSlot(1, y), kRowButton, captions.lbVehicle,
                OnRun(&GameController::selectVehicles));
  CaptionButton("Kit", t, "btn_xanh", RowSlot(2, y), kRowButton, captions.lbKit,
                OnRun(&GameController::selectKits));
  AnimatedButton& props = CaptionButton("Props", t, "btn_xanh_duong", RowSlot(3, y), kRowButton,
                                        captions.lbProps, OnRun(&GameController::selectProps));
  // Starts hidden, and the controller gets the object so that it can show the button.
  props.gameObject().SetActive(false);
  run.buttons.propsButton = &props.gameObject();
  // The second row is 140 higher, at y = -660, which leaves 30 between buttons 110 high.
  CaptionButton("Pose", t, "btn_xanh", RowSlot(0, y + 140.0f), kRowButton, captions.lbPose,
                OnRun(&GameController::nextPose));
  CaptionButton("ClearProp", t, "btn_xanh_duong", RowSlot(1, y + 140.0f), kRowButton,
                captions.lbClearProp, OnRun(&GameController::ClearProps));
  // The whole group is handed over as one object, so the HUD can hide these buttons with a single
  // switch.
  hud.simulating = &pregame.gameObject();
}

// The buttons in flight.
void FlightButtons(engine::Transform& canvas, GameController& run, IngameUIController& hud,
                   IngameMultilang& captions) {
  // Uses the same row height as the buttons before the launch, so the two groups would overlap if
  // both were active.
  engine::RectTransform& flight = ui_parts::FullNode("BottomSimulating", canvas);
  engine::Transform& t = flight.transform();
  const float y = -800.0f;
  AnimatedButton& useKit = CaptionButton("UseKit", t, "btn_xanh_duong", RowSlot(0, y), kRowButton,
                                         captions.lbusekit, OnRun(&GameController::UseKit));
  AnimatedButton& eject = CaptionButton("Eject", t, "btn_xanh", RowSlot(1, y), kRowButton,
                                        captions.lbeject, OnRun(&GameController::Eject));
  // Two levels of hiding apply in flight: the HUD switches the group, and the controller switches
  // the kit and eject buttons. A button is seen when both its group and the button itself are
  // active.
  useKit.gameObject().SetActive(false);
  eject.gameObject().SetActive(false);
  run.buttons.useKitButton = &useKit.gameObject();
  run.buttons.ejectButton = &eject.gameObject();
  flight.gameObject().SetActive(false);
  hud.groupBottomSimulating = &flight.gameObject();
}

// The pause button and its popup (resume, back to the menu).
void Pause(engine::Transform& canvas, engine::Transform& top, IngameMultilang& captions) {
  const ingame_parts::Popup popup = ingame_parts::PopupShell(
      "PausePanel", canvas, "first_generation/panel", {0.0f, 0.0f}, {700.0f, 560.0f});
  engine::Transform& body = popup.body.transform();
  // The handlers keep a Ref to the popup's scene, as the local Popup value is gone by the time a
  // click arrives.
  const engine::Ref<UIScene> panel = popup.scene;
  AnimatedButton& resume = CaptionButton("Resume", body, "btn_xanh", {0.0f, 90.0f},
                                         {420.0f, 140.0f}, captions.lbResume, [panel] {
                                           // Resuming closes the popup first and then restarts the
                                           // run. The two checks are separate, so the popup still
                                           // closes when no run is live.
                                           if (panel) PopUpEvent::Instance().OnExitClick(*panel);
                                           if (GameController* run = GameController::instance())
                                             run->resumeGame();
                                         });
  AnimatedButton& menu =
      CaptionButton("ToMenu", body, "btn_xanh_duong", {0.0f, -110.0f}, {420.0f, 140.0f},
                    captions.lbToMenu, OnRun(&GameController::toMenu));
  // The list names the two buttons by transform, so it has to be filled after they are created.
  popup.scene.poppedList = {&resume.transform(), &menu.transform()};
  // Put to rest once its contents and list are complete, so the popup begins closed.
  ingame_parts::Rest(popup.scene);
  CaptionButton("Pause", top, "btn_xanh_duong", {380.0f, 40.0f}, {220.0f, 110.0f}, captions.lbPause,
                [panel] {
                  GameController* run = GameController::instance();
                  // A second click while paused is dropped, so the run is not paused twice and the
                  // popup is not opened again over itself.
                  if (!run || run->State() == GAMESTATE::PAUSE) return;
                  run->pauseGame();
                  if (panel) PopUpEvent::Instance().OnOpenClick(*panel);
                });
}

}  // namespace

IngameUIController& BuildFirstGenerationRunHud(GameController& run) {
  engine::BuildScope scope;
  engine::RectTransform& root = engine::RectTransform::Create("FirstGenerationRunCanvas");
  engine::GameObject& object = root.gameObject();
  object.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  object.AddComponent<engine::CanvasScaler>();
  object.AddComponent<CanvasAdapter>();
  auto& hud = object.AddComponent<IngameUIController>();
  auto& captions = object.AddComponent<IngameMultilang>();
  engine::Transform& canvas = root.transform();

  // Comes first because Pause needs the returned transform as the parent of its button.
  engine::Transform& top = ScoreRows(canvas, hud, captions);
  run.buttons.UIs = &top.gameObject();
  PregameButtons(canvas, run, hud, captions);
  FlightButtons(canvas, run, hud, captions);
  PowerBarParts(canvas, hud, captions);
  BuildFirstGenerationPicker(canvas);

  TextLabel& count = Text("lbCount", canvas, 260, {0.0f, 260.0f}, {600.0f, 320.0f});
  // The countdown label starts hidden; the controller holds it and decides when it appears.
  count.gameObject().SetActive(false);
  run.countdown.lbCount = &count;

  // The end screen takes the captions too, so the caption component must exist before this call.
  const FirstGenerationEndgame endgame = BuildFirstGenerationEndgame(canvas, captions);
  hud.endgame = endgame.scene;
  hud.endgameController = endgame.controller;
  Pause(canvas, top, captions);
  return hud;
}
