/*
 * Builds the result panel shown when a run ends and wires it to its controller. The builder
 * creates the rows and buttons once, stores the labels and objects to be driven later in the
 * controller's fields, and leaves the new-best pair, the doubling button and the button groups
 * inactive, so they show only once switched on. Clicks go to controller methods through OnClick,
 * except the menu button, which asks the live GameController. The struct returned holds references
 * into the canvas's object tree, so it is valid only while those objects exist.
 */
#include "content/screens/run/EndgameScreen.h"

#include <string>

#include "content/screens/UiParts.h"
#include "content/screens/run/IngameParts.h"
#include "engine/core/GameObject.h"
#include "foundation/widgets/RotateEffect_2.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/Recycled_EndgameUIController.h"

using namespace ingame_parts;

namespace {

// The panel sits in the lower part of the screen, so the doll stays in view above it.
constexpr glm::vec2 kPanelSize{1000.0f, 760.0f};
// Offsets inside the panel count from its centre, y upwards: at a height of 760 the top edge is at
// 380, so the title row is centred 55 below it.
constexpr float kHeadY = 325.0f;
constexpr glm::vec2 kRowSize{460.0f, 64.0f};
// Rows 460 wide centred at -242 and 242 leave 24 between the columns and 28 to each side of the
// panel.
constexpr float kColumnX = 242.0f;
constexpr glm::vec2 kButtonSize{300.0f, 116.0f};
constexpr float kButtonRowY = -268.0f;

// One counted row: its name at the left, its value in the box at the right.
engine::Ref<TextLabel> Row(engine::Transform& body, glm::vec2 at, const char* key,
                           engine::Color valueColor, const char* icon = nullptr) {
  // The key serves twice, as the object's name and as the caption's translation key.
  engine::Image& plate = ui_parts::Picture(key, body, "ui/ingame/result_row", at, kRowSize);
  plate.raycastTarget = false;
  engine::Transform& row = plate.transform();
  Caption("Name", row, key, 32, {-72.0f, 0.0f}, {270.0f, 52.0f}, engine::TextAnchor::MiddleLeft,
          kSoft);
  if (icon)
    ui_parts::Picture("Icon", row, icon, {86.0f, 0.0f}, {48.0f, 48.0f}).raycastTarget = false;
  // Only the value label is handed back; the name is settled by its key.
  return &BoundLabel("Value", row, 36, {141.0f, 0.0f}, {146.0f, 50.0f},
                     engine::TextAnchor::MiddleCenter, valueColor);
}

glm::vec2 Cell(int column, int line) {
  return {column == 0 ? -kColumnX : kColumnX, 232.0f - 72.0f * static_cast<float>(line)};
}

// Runs `act` on the screen's controller when `button` is clicked.
void OnClick(AnimatedButton& button, Recycled_EndgameUIController& screen,
             void (Recycled_EndgameUIController::*act)()) {
  // Held as a Ref and tested at the click, so a click after the controller is gone does nothing; a
  // plain reference would dangle.
  const engine::Ref<Recycled_EndgameUIController> target = screen;
  button.onClick().Subscribe(button, [target, act] {
    if (Recycled_EndgameUIController* s = target.get()) (s->*act)();
  });
}

// Puts the turning rays and the badge at the right of the title row. The rays are created first so
// that the badge is drawn over them. The two are siblings, so the rotation doesn't turn the badge,
// and both must be switched on to show the pane.
void NewBestPane(engine::Transform& body, Recycled_EndgameUIController& screen) {
  constexpr glm::vec2 kBadge{270.0f, kHeadY};
  engine::Image& rays =
      ui_parts::Picture("FxBestScore", body, "ui/ingame/rays", kBadge, {230.0f, 230.0f});
  rays.raycastTarget = false;
  rays.gameObject().AddComponent<RotateEffect_2>().rotatespeed = 40.0f;
  engine::Image& badge =
      ui_parts::Picture("BestScorePane", body, "ui/ingame/badge_best", kBadge, {360.0f, 118.0f});
  badge.raycastTarget = false;
  Caption("Text", badge.transform(), "New best!", 40, {0.0f, -8.0f}, {270.0f, 64.0f});
  screen.fxBestScore = &rays.gameObject();
  screen.bestScorePane = &badge.gameObject();
  rays.gameObject().SetActive(false);
  badge.gameObject().SetActive(false);
}

}  // namespace

EndgameScreen BuildEndgameScreen(engine::Transform& canvas) {
  // Anchored to the bottom centre and raised by 40; the dim of 0.45, below the default 0.72, keeps
  // more of the scene visible.
  const Popup popup = PopupShell("EndgamePanel", canvas, "ui/ingame/result_panel", {0.0f, 40.0f},
                                 kPanelSize, {0.5f, 0.0f}, 0.45f);
  engine::GameObject& root = popup.scene.gameObject();
  auto& screen = root.AddComponent<Recycled_EndgameUIController>();
  engine::Transform& body = popup.body.transform();

  Caption("Title", body, "Results", 64, {-190.0f, kHeadY}, {520.0f, 96.0f});
  NewBestPane(body, screen);
  const engine::Color white = engine::Color::white();
  screen.damage = Row(body, Cell(0, 0), "Damage", white);
  screen.air = Row(body, Cell(1, 0), "Air time", white);
  screen.flip = Row(body, Cell(0, 1), "Flips", white);
  screen.bone = Row(body, Cell(1, 1), "Broken bones", white);
  screen.vehicle = Row(body, Cell(0, 2), "Vehicle", white);
  screen.totalScore = Row(body, Cell(1, 2), "Total", kGold);
  screen.coin = Row(body, {0.0f, Cell(0, 3).y}, "Coins", kGold, "ui/coin");

  // No caption key: the face carries the amount label and a coin picture instead.
  AnimatedButton& x2 = WideButton("X2Coin", body, "ui/button_green", "ui/ingame/icon_video",
                                  {0.0f, -116.0f}, {520.0f, 124.0f}, {});
  screen.coinAds = &BoundLabel("Amount", x2.transform(), 54, {20.0f, 6.0f}, {280.0f, 84.0f});
  ui_parts::Picture("Coin", x2.transform(), "ui/coin", {186.0f, 4.0f}, {70.0f, 70.0f})
      .raycastTarget = false;
  screen.x2Group = &x2.gameObject();
  OnClick(x2, screen, &Recycled_EndgameUIController::X2Coin);

  // The button row: the retry or the rematch at the left, buying the level in the middle, the
  // menu at the right.
  engine::RectTransform& buttons =
      ui_parts::Node("Buttons", body, {0.0f, kButtonRowY}, {kPanelSize.x, kButtonSize.y});
  // Groups retry and unlock under one node, so a single SetActive shows or hides both.
  engine::RectTransform& tryMore = ui_parts::FullNode("ButtonAdsTryMore", buttons.transform());
  AnimatedButton& retry =
      WideButton("TryAgain", tryMore.transform(), "ui/ingame/button_purple", "ui/ingame/icon_video",
                 {-318.0f, 0.0f}, kButtonSize, "Try again");
  OnClick(retry, screen, &Recycled_EndgameUIController::WatchAdTryOnceMore);
  AnimatedButton& unlock = WideButton("UnlockLevel", tryMore.transform(), "ui/button_yellow",
                                      "ui/coin", {0.0f, 0.0f}, kButtonSize, {});
  Caption("Caption", unlock.transform(), "Unlock", 34, {26.0f, 22.0f}, {190.0f, 48.0f});
  screen.unlockPrice =
      &BoundLabel("Price", unlock.transform(), 36, {26.0f, -20.0f}, {190.0f, 48.0f},
                  engine::TextAnchor::MiddleCenter, {0.35f, 0.18f, 0.02f, 1.0f});
  OnClick(unlock, screen, &Recycled_EndgameUIController::UnlockLevel);
  screen.buttonAdsTryMore = &tryMore.gameObject();

  // Stands in the same place as the retry button, x -318, so with both active one would cover the
  // other.
  AnimatedButton& replay =
      WideButton("Replay", buttons.transform(), "ui/ingame/button_blue", "ui/ingame/icon_replay",
                 {-318.0f, 0.0f}, kButtonSize, "Replay");
  OnClick(replay, screen, &Recycled_EndgameUIController::PressedRematchBtn);
  screen.replayButton = &replay.gameObject();

  AnimatedButton& menu = WideButton("ToMenu", buttons.transform(), "ui/ingame/button_red",
                                    "ui/ingame/icon_home", {318.0f, 0.0f}, kButtonSize, "Menu");
  // The run is looked up at the click, so no pointer to it is kept and a click without a run does
  // nothing.
  menu.onClick().Subscribe(menu, [] {
    if (GameController* run = GameController::instance()) run->toMenu();
  });
  screen.tomenuButton = &menu.gameObject();

  // The row node itself stays active while its contents are off. Retry and unlock need no entry
  // here because they go with ButtonAdsTryMore.
  for (engine::GameObject* hidden : {screen.x2Group.get(), screen.buttonAdsTryMore.get(),
                                     screen.replayButton.get(), screen.tomenuButton.get()})
    hidden->SetActive(false);
  // The button row is listed as one transform, so the list holds whichever of its children are
  // active.
  popup.scene.poppedList = {&x2.transform(), &buttons.transform()};
  Rest(popup.scene);
  return {popup.scene, screen, popup.body.gameObject(), menu.gameObject(), buttons.gameObject()};
}
