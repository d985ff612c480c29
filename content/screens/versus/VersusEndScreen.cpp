/*
 * Builds the popup that closes a versus match and hands its parts to the controller that fills
 * them in. The controller is added to the popup's own object first, because the columns, the bar
 * and the buttons are then written straight into its fields. Clicks travel the other way, through
 * handlers that call the controller. What depends on the result, the banners, the double-coin
 * button and the menu button, starts hidden, while Replay is visible from the start.
 */
#include "content/screens/versus/VersusEndScreen.h"

#include "content/screens/UiParts.h"
#include "content/screens/run/IngameParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "foundation/screens/PopUpEvent.h"
#include "versus/endgame/EndGameUiControllerOnlineFake.h"

using namespace ingame_parts;

namespace {

constexpr glm::vec2 kPanelSize{1000.0f, 1180.0f};
constexpr glm::vec2 kRowSize{440.0f, 64.0f};
constexpr glm::vec2 kButtonSize{300.0f, 116.0f};

using Column = EndGameUiControllerOnlineFake::Column;

// The key serves both as the plate's object name and as the caption's text. Only the value label
// is returned, since the caption stays fixed.
engine::Ref<TextLabel> Row(engine::Transform& body, glm::vec2 at, const char* key,
                           engine::Color color) {
  engine::Image& plate = ui_parts::Picture(key, body, "ui/ingame/result_row", at, kRowSize);
  plate.raycastTarget = false;
  Caption("Name", plate.transform(), key, 30, {-70.0f, 0.0f}, {260.0f, 52.0f},
          engine::TextAnchor::MiddleLeft, kSoft);
  return &BoundLabel("Value", plate.transform(), 34, {140.0f, 0.0f}, {150.0f, 50.0f},
                     engine::TextAnchor::MiddleCenter, color);
}

// Win and Lose banners of a column share one position, so both start inactive and showing one
// means leaving the other hidden.
engine::GameObject& Banner(engine::Transform& body, float x, const char* art, const char* key) {
  engine::Image& banner = ui_parts::Picture(key, body, art, {x, 470.0f}, {360.0f, 110.0f});
  banner.raycastTarget = false;
  Caption("Text", banner.transform(), key, 52, {0.0f, 0.0f}, {300.0f, 80.0f});
  banner.gameObject().SetActive(false);
  return banner.gameObject();
}

void BuildColumn(engine::Transform& body, Column& column, float x) {
  column.bannerWin = &Banner(body, x, "ui/versus/banner_win", "Win");
  column.bannerLose = &Banner(body, x, "ui/versus/banner_lose", "Lose");
  engine::Image& avatar =
      ui_parts::Picture("Avatar", body, "ui/versus/avatar", {x, 330.0f}, {150.0f, 150.0f});
  avatar.raycastTarget = false;
  column.avatar = avatar;
  const engine::Color white = engine::Color::white();
  // Keys and labels are paired by index, so a new row must be added at the same place in both
  // lists and the loop's count of 8 raised with them.
  const char* keys[] = {"Damage",  "Air time", "Flips", "Broken bones",
                        "Vehicle", "Coins",    "Total", "Cups"};
  engine::Ref<TextLabel>* labels[] = {&column.damage,     &column.air,     &column.flip,
                                      &column.bone,       &column.vehicle, &column.coin,
                                      &column.totalScore, &column.cup};
  // Rows step down by 76 from y 200: row 0 sits at 200, row 7 at 200 - 532 = -332. With a row
  // height of 64 that leaves gaps of 12. Rows 5 to 7 (coins, total, cups) are gold.
  for (int i = 0; i < 8; ++i)
    *labels[i] =
        Row(body, {x, 200.0f - 76.0f * static_cast<float>(i)}, keys[i], i >= 5 ? kGold : white);
}

template <class Act>
engine::GameObject& Button(engine::Transform& body, const char* name, const char* art,
                           const char* icon, glm::vec2 at, const char* caption,
                           EndGameUiControllerOnlineFake& screen, Act act) {
  // The click handler keeps a Ref to the controller and tests it on each click, so a click does
  // nothing when the Ref yields null.
  AnimatedButton& button = WideButton(name, body, art, icon, at, kButtonSize, caption);
  const engine::Ref<EndGameUiControllerOnlineFake> target = screen;
  button.onClick().Subscribe(button, [target, act] {
    if (EndGameUiControllerOnlineFake* s = target.get()) act(*s);
  });
  return button.gameObject();
}

}  // namespace

VersusEndScreen BuildVersusEndScreen(engine::Transform& canvas) {
  const Popup popup = PopupShell("VersusEndPanel", canvas, "ui/ingame/result_panel", {0.0f, 0.0f},
                                 kPanelSize, {0.5f, 0.5f}, 0.55f);
  auto& screen = popup.scene.gameObject().AddComponent<EndGameUiControllerOnlineFake>();
  engine::Transform& body = popup.body.transform();
  BuildColumn(body, screen.p1, -240.0f);
  BuildColumn(body, screen.p2, 240.0f);

  // Below the last row; the bar's fill stretches over the share it shows.
  engine::RectTransform& barNode = ui_parts::Node("Share", body, {0.0f, -415.0f}, {860.0f, 40.0f});
  ui_parts::Picture("Back", barNode.transform(), "ui/bar_frame", {0.0f, 0.0f}, {860.0f, 40.0f})
      .raycastTarget = false;
  engine::Image& fill =
      ui_parts::Picture("Fill", barNode.transform(), "ui/bar_fill", {0.0f, 0.0f}, {860.0f, 40.0f});
  fill.raycastTarget = false;
  // The fill's anchors span the whole bar and its size delta is zero, so its size comes from the
  // anchors alone and not from the 860 by 40 it was created with.
  fill.rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  fill.rectTransform().SetSizeDelta({0.0f, 0.0f});
  auto& slider = barNode.gameObject().AddComponent<engine::Slider>();
  slider.fillRect = fill.gameObject().GetComponent<engine::RectTransform>();
  // The slider only displays the share; the player must not be able to drag it.
  slider.SetInteractable(false);
  screen._slider = slider;

  const engine::Ref<UIScene> panel = popup.scene;
  screen.x2CoinButton =
      &Button(body, "X2Coin", "ui/button_green", "ui/ingame/icon_video", {0.0f, -530.0f},
              "Watch Video Reward", screen, [](auto& s) { s.X2Coin(); });
  screen.tomenuButton =
      &Button(body, "ToMenu", "ui/ingame/button_red", "ui/ingame/icon_home", {318.0f, -530.0f},
              "Menu", screen, [](auto& s) { s.PressedHomeBtn(); });
  // Replay closes this popup before it tells the controller, and the popup is held by its own Ref
  // because the controller does not hand it out here.
  Button(body, "Replay", "ui/ingame/button_blue", "ui/ingame/icon_replay", {-318.0f, -530.0f},
         "Replay", screen, [panel](auto& s) {
           if (UIScene* scene = panel.get()) PopUpEvent::Instance().OnExitClick(*scene);
           s.PressedReplayBtn();
         });
  screen.x2CoinButton->SetActive(false);
  screen.tomenuButton->SetActive(false);
  Rest(popup.scene);
  return {popup.scene, screen};
}
