/*
 * Builds the result panel as a popup: counted rows, a new-best badge and the buttons, laid out in
 * the panel's own coordinates. The controller component is added right after the popup shell, and
 * the later steps hand it references to the labels and objects they have just made. Clicks run the
 * other way, from a button through a subscribed callback to a controller method. The badge, its
 * rays and the buttons are switched off before the function returns.
 */
#include "content/ui/ingame/EndgameScreen.h"

#include <string>

#include "content/screens/UiParts.h"
#include "content/ui/ingame/IngameParts.h"
#include "engine/core/GameObject.h"
#include "foundation/RotateEfffect_2.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/Recycled_EndgameUIController.h"

using namespace ingame_parts;

namespace {

// Row centres start at 500 and go down by 104, which leaves a gap of 8 between plates 96 high. Row
// 6 is centred at -124 and ends at -172, above the x2 button's top edge at -220; an eighth row
// would run into that button.
constexpr float kRowTop = 500.0f;
constexpr float kRowStep = 104.0f;
constexpr glm::vec2 kRowSize{720.0f, 96.0f};
constexpr glm::vec2 kButtonSize{400.0f, 130.0f};

// One counted row: its name at the left, its value in the box at the right.
engine::Ref<TextLabel> Row(engine::Transform& body, int index, const char* key,
                           engine::Color valueColor, const char* icon = nullptr) {
  const float y = kRowTop - kRowStep * static_cast<float>(index);
  engine::Image& plate = ui_parts::Picture(key, body, "ui/ingame/result_row", {0.0f, y}, kRowSize);
  plate.raycastTarget = false;
  engine::Transform& row = plate.transform();
  // Within the 720 wide plate the name box spans -310 to 110 and the value box 121 to 331, so the
  // two do not meet.
  Caption("Name", row, key, 40, {-100.0f, 0.0f}, {420.0f, 70.0f}, engine::TextAnchor::MiddleLeft,
          kSoft);
  if (icon)
    ui_parts::Picture("Icon", row, icon, {148.0f, 0.0f}, {64.0f, 64.0f}).raycastTarget = false;
  return &BoundLabel("Value", row, 46, {226.0f, 0.0f}, {210.0f, 70.0f},
                     engine::TextAnchor::MiddleCenter, valueColor);
}

// Runs `act` on the screen's controller when `button` is clicked.
void OnClick(AnimatedButton& button, Recycled_EndgameUIController& screen,
             void (Recycled_EndgameUIController::*act)()) {
  // The callback keeps a Ref and asks it for the controller at each click, so a click that finds
  // none does nothing.
  const engine::Ref<Recycled_EndgameUIController> target = screen;
  button.onClick().Subscribe(button, [target, act] {
    if (Recycled_EndgameUIController* s = target.get()) (s->*act)();
  });
}

}  // namespace

EndgameScreen BuildEndgameScreen(engine::Transform& canvas) {
  const Popup popup = PopupShell("EndgamePanel", canvas, "ui/ingame/result_panel", {0.0f, -30.0f},
                                 {940.0f, 1400.0f});
  engine::GameObject& root = popup.scene.gameObject();
  auto& screen = root.AddComponent<Recycled_EndgameUIController>();
  engine::Transform& body = popup.body.transform();

  // The new-best pane rides above the panel, its rays turning behind it.
  engine::Image& rays =
      ui_parts::Picture("FxBestScore", body, "ui/ingame/rays", {0.0f, 760.0f}, {620.0f, 620.0f});
  rays.raycastTarget = false;
  rays.gameObject().AddComponent<RotateEfffect_2>().rotatespeed = 40.0f;
  screen.fxBestScore = &rays.gameObject();
  engine::Image& badge = ui_parts::Picture("BestScorePane", body, "ui/ingame/badge_best",
                                           {0.0f, 760.0f}, {520.0f, 170.0f});
  badge.raycastTarget = false;
  Caption("Text", badge.transform(), "New best!", 56, {0.0f, -12.0f}, {380.0f, 90.0f});
  screen.bestScorePane = &badge.gameObject();
  rays.gameObject().SetActive(false);
  badge.gameObject().SetActive(false);

  Caption("Title", body, "Results", 72, {0.0f, 626.0f}, {700.0f, 110.0f});
  const engine::Color white = engine::Color::white();
  screen.damage = Row(body, 0, "Damage", white);
  screen.air = Row(body, 1, "Air time", white);
  screen.flip = Row(body, 2, "Flips", white);
  screen.bone = Row(body, 3, "Broken bones", white);
  screen.vehicle = Row(body, 4, "Vehicle", white);
  screen.totalScore = Row(body, 5, "Total", kGold);
  screen.coin = Row(body, 6, "Coins", kGold, "ui/coin");

  // The button gets no text of its own because its amount is a separate bound label, which the
  // controller reaches through coinAds.
  AnimatedButton& x2 = WideButton("X2Coin", body, "ui/button_green", "ui/ingame/icon_video",
                                  {0.0f, -290.0f}, {560.0f, 140.0f}, {});
  screen.coinAds = &BoundLabel("Amount", x2.transform(), 58, {30.0f, 6.0f}, {300.0f, 90.0f});
  ui_parts::Picture("Coin", x2.transform(), "ui/coin", {200.0f, 4.0f}, {76.0f, 76.0f})
      .raycastTarget = false;
  screen.x2Group = &x2.gameObject();
  OnClick(x2, screen, &Recycled_EndgameUIController::X2Coin);

  // This node holds the Try again and Unlock pair as well as Replay. Replay has the same offset
  // and size as Try again, so showing the pair and Replay together would stack two buttons on one
  // spot.
  engine::RectTransform& buttons =
      ui_parts::Node("Buttons", body, {0.0f, -450.0f}, {860.0f, 140.0f});
  engine::RectTransform& tryMore = ui_parts::FullNode("ButtonAdsTryMore", buttons.transform());
  AnimatedButton& retry =
      WideButton("TryAgain", tryMore.transform(), "ui/ingame/button_purple", "ui/ingame/icon_video",
                 {-215.0f, 0.0f}, kButtonSize, "Try again");
  OnClick(retry, screen, &Recycled_EndgameUIController::WatchAdTryOnceMore);
  AnimatedButton& unlock = WideButton("UnlockLevel", tryMore.transform(), "ui/button_yellow",
                                      "ui/coin", {215.0f, 0.0f}, kButtonSize, {});
  Caption("Caption", unlock.transform(), "Unlock", 40, {10.0f, 26.0f}, {240.0f, 56.0f});
  screen.unlockPrice =
      &BoundLabel("Price", unlock.transform(), 40, {10.0f, -22.0f}, {240.0f, 56.0f},
                  engine::TextAnchor::MiddleCenter, {0.35f, 0.18f, 0.02f, 1.0f});
  OnClick(unlock, screen, &Recycled_EndgameUIController::UnlockLevel);
  screen.buttonAdsTryMore = &tryMore.gameObject();

  AnimatedButton& replay =
      WideButton("Replay", buttons.transform(), "ui/ingame/button_blue", "ui/ingame/icon_replay",
                 {-215.0f, 0.0f}, kButtonSize, "Replay");
  OnClick(replay, screen, &Recycled_EndgameUIController::PressedRematchBtn);
  screen.replayButton = &replay.gameObject();

  AnimatedButton& menu = WideButton("ToMenu", body, "ui/ingame/button_red", "ui/ingame/icon_home",
                                    {0.0f, -598.0f}, {400.0f, 120.0f}, "Menu");
  // Menu bypasses the screen's controller and looks up the run controller at click time; without
  // one the click has no effect.
  menu.onClick().Subscribe(menu, [] {
    if (GameController* run = GameController::instance()) run->toMenu();
  });
  screen.tomenuButton = &menu.gameObject();

  // Each entry is dereferenced without a check, so all four references must be set above this
  // loop.
  for (engine::GameObject* hidden : {screen.x2Group.get(), screen.buttonAdsTryMore.get(),
                                     screen.replayButton.get(), screen.tomenuButton.get()})
    hidden->SetActive(false);
  // The list holds the shared buttons node, so its children move with it whichever of them is
  // active.
  popup.scene.poppedList = {&x2.transform(), &buttons.transform(), &menu.transform()};
  Rest(popup.scene);
  return {popup.scene, screen, popup.body.gameObject(), menu.gameObject(), buttons.gameObject()};
}
