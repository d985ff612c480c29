/*
 * Assembles the whole canvas of a versus match and connects it in both directions. The HUD
 * component goes on the canvas object first, then each builder creates its widgets and stores them
 * in the HUD's fields or in the match's button and countdown groups. Button presses go back to the
 * match, or to the HUD for the camera. Widgets are grouped under full-size nodes for the top, the
 * time before launch and the flight, so that a phase can be shown or hidden by switching one
 * object. The end screen, reward popup and booster popup are added last and linked to the parts
 * that open or fill them.
 */
#include "content/screens/versus/VersusHud.h"

#include <functional>

#include "content/screens/RewardPopup.h"
#include "content/screens/UiParts.h"
#include "content/screens/run/IngameParts.h"
#include "content/screens/run/ItemPicker.h"
#include "content/screens/run/KitCells.h"
#include "content/screens/run/TrialAndTicket.h"
#include "content/screens/shop/BoosterPopup.h"
#include "content/screens/versus/VersusEndScreen.h"
#include "content/templates/ArtLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/widgets/CanvasAdapter.h"
#include "gameplay/screens/Recycled_PowerBar.h"
#include "versus/endgame/EndGameUiControllerOnlineFake.h"
#include "versus/match/GameControllerOnlineFake.h"
#include "versus/match/IngameUIControllerOnlineFake.h"

using namespace ingame_parts;

namespace {

constexpr int kSortingOrder = 10;   // under the traveling canvas
constexpr float kTopRow = -190.0f;  // below the banner room
constexpr float kRoundButton = 150.0f;

// A round button at the bottom left that calls `act` on the live match.
engine::GameObject& MatchButton(const char* name, engine::Transform& parent, const char* art,
                                const char* icon, const char* caption, int slot,
                                std::function<void(GameControllerOnlineFake&)> act) {
  // Slots run to the right in steps of 190: slot 0 at x 40, slot 1 at x 230. With buttons 150 wide
  // that leaves 40 between them.
  const glm::vec2 at{40.0f + 190.0f * static_cast<float>(slot), 96.0f};
  AnimatedButton& button =
      IconButton(name, parent, art, icon, at, kRoundButton, caption, {0.0f, 0.0f});
  // The match is looked up at the moment of the click, not captured, so a press with no live match
  // is ignored.
  button.onClick().Subscribe(button, [act = std::move(act)] {
    if (GameControllerOnlineFake* match = GameControllerOnlineFake::instance()) act(*match);
  });
  return button.gameObject();
}

// One side's plate at the top: avatar, name and running total; `right` mirrors it.
void SidePlate(engine::Transform& parent, IngameUIControllerOnlineFake& hud, bool right) {
  // Plates are 440 wide and centred at -270 and 270, so they cover -490 to -50 and 50 to 490. The
  // gap of 100 between them is where the VS caption sits. The avatar goes to the outer end of each
  // plate and the texts move 50 toward the middle of the screen.
  const float x = right ? 270.0f : -270.0f;
  engine::Image& plate =
      ui_parts::Picture(right ? "PlateP2" : "PlateP1", parent, "ui/ingame/hud_score",
                        {x, kTopRow - 150.0f}, {440.0f, 150.0f}, {0.5f, 1.0f});
  plate.raycastTarget = false;
  engine::Transform& t = plate.transform();
  engine::Image& avatar = ui_parts::Picture("Avatar", t, "ui/versus/avatar",
                                            {right ? 150.0f : -150.0f, 0.0f}, {120.0f, 120.0f});
  avatar.raycastTarget = false;
  CanvasTextLabel& name = BoundLabel("Name", t, 34, {right ? -50.0f : 50.0f, 34.0f},
                                     {280.0f, 44.0f}, engine::TextAnchor::MiddleCenter, kSoft);
  CanvasTextLabel& score = BoundLabel("Score", t, 60, {right ? -50.0f : 50.0f, -20.0f},
                                      {300.0f, 70.0f}, engine::TextAnchor::MiddleCenter,
                                      right ? engine::Color{1.0f, 0.55f, 0.5f, 1.0f} : kGold);
  // Shows a total before the first score arrives.
  score.SetText("0");
  (right ? hud.AvatarP2 : hud.AvatarP1) = avatar;
  (right ? hud.nameP2 : hud.nameP1) = &name;
  (right ? hud.lbScoreP2 : hud.lbScoreP1) = &score;
}

// The time label is a child of the frame, so switching off the stored frame object hides the
// digits as well.
void Clock(engine::Transform& parent, IngameUIControllerOnlineFake& hud) {
  engine::Image& frame =
      ui_parts::Picture("TimeCountDownImg", parent, "ui/versus/clock_frame",
                        {0.0f, kTopRow - 330.0f}, {300.0f, 110.0f}, {0.5f, 1.0f});
  frame.raycastTarget = false;
  hud.clock.label =
      &BoundLabel("TimeCountDownTxt", frame.transform(), 56, {30.0f, 0.0f}, {200.0f, 80.0f});
  hud.TimeCountDownImg = &frame.gameObject();
}

void CameraSwitch(engine::Transform& parent, IngameUIControllerOnlineFake& hud) {
  AnimatedButton& button = ui_parts::Button("CameraButton", parent, "ui/versus/cam_p1",
                                            {-40.0f, kTopRow - 330.0f}, {130.0f, 130.0f});
  // Pins the button to the top right corner. With anchors and pivot both at (1, 1), the -40 is the
  // gap between the button's right edge and the screen's. The position is set again after them
  // because they change what it is measured from.
  if (auto* rect = button.gameObject().GetComponent<engine::RectTransform>()) {
    rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({1.0f, 1.0f});
    rect->SetAnchoredPosition({-40.0f, kTopRow - 330.0f});
  }
  // Sized in pixels: the image fits the picture to its rectangle.
  const glm::vec2 face = glm::vec2(130.0f) / ArtLibrary::kPixelsPerUnit;
  // 130 / 64 is about 2.03 units, which ArtLibrary multiplies back into a picture of 130 pixels.
  // Both faces are made now, so that switching the camera only has to swap sprites.
  hud.camP1 = ArtLibrary::Sprite("ui/versus/cam_p1", face);
  hud.camP2 = ArtLibrary::Sprite("ui/versus/cam_p2", face);
  hud.btnCam = button.gameObject().GetComponent<engine::Image>();
  const engine::Ref<IngameUIControllerOnlineFake> target = hud;
  button.onClick().Subscribe(button, [target] {
    if (target) target->PressedChangeCamera();
  });
}

}  // namespace

IngameUIControllerOnlineFake& BuildVersusHud(GameControllerOnlineFake& match) {
  engine::BuildScope scope;
  engine::RectTransform& root = engine::RectTransform::Create("VersusCanvas");
  engine::GameObject& object = root.gameObject();
  object.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  object.AddComponent<engine::CanvasScaler>();
  object.AddComponent<CanvasAdapter>();
  // Must exist before the widgets, since the builders below write into its fields.
  auto& hud = object.AddComponent<IngameUIControllerOnlineFake>();
  engine::Transform& canvas = root.transform();

  engine::RectTransform& top = ui_parts::FullNode("UIs", canvas);
  SidePlate(top.transform(), hud, false);
  SidePlate(top.transform(), hud, true);
  Caption("VS", top.transform(), "VS", 52, {0.0f, kTopRow - 225.0f}, {120.0f, 70.0f},
          engine::TextAnchor::MiddleCenter, kGold);
  Clock(top.transform(), hud);
  CameraSwitch(top.transform(), hud);
  // The match holds the whole top group, so switching this one object covers the plates, the clock
  // and the camera button.
  match.buttons.UIs = &top.gameObject();

  engine::RectTransform& pregame = ui_parts::FullNode("Simulating", canvas);
  MatchButton("DollButton", pregame.transform(), "ui/ingame/button_round_blue",
              "ui/ingame/icon_doll", "Doll", 0, [](auto& m) { m.selectDolls(); });
  MatchButton("VehicleButton", pregame.transform(), "ui/ingame/button_round_blue",
              "ui/ingame/icon_vehicle", "Vehicle", 1, [](auto& m) { m.selectVehicles(); });
  hud.simulating = &pregame.gameObject();

  const engine::Ref<GameControllerOnlineFake> live = match;
  // A kit cell passes its kit id to this very match through a Ref, unlike the round buttons, which
  // ask for the current instance.
  hud.kitGrid = &BuildKitGrid(canvas, [live](int id) {
                   if (GameControllerOnlineFake* m = live.get()) m->createKit(id);
                 }).grid;

  engine::RectTransform& flight = ui_parts::FullNode("BottomSimulating", canvas);
  engine::GameObject& useKit =
      MatchButton("UseKitButton", flight.transform(), "ui/ingame/button_round_orange",
                  "ui/ingame/icon_kit", "Use kit", 0, [](auto& m) { m.UseKit(); });
  engine::GameObject& eject =
      MatchButton("EjectButton", flight.transform(), "ui/ingame/button_round_blue",
                  "ui/ingame/icon_eject", "Eject", 1, [](auto& m) { m.Eject(); });
  // Both buttons are inactive in their own right and so is their group. To show one, the group and
  // the button itself must both be activated.
  useKit.SetActive(false);
  eject.SetActive(false);
  match.buttons.useKitButton = &useKit;
  match.buttons.ejectButton = &eject;
  flight.gameObject().SetActive(false);
  hud.groupBottomSimulating = &flight.gameObject();

  hud.pBar = BuildPowerBar(canvas);
  // The trial's status line below the clock.
  BuildTrialOffer(canvas, BuildItemPicker(canvas), {0.0f, kTopRow - 460.0f});

  // The end count is a large label over the middle, hidden until needed; the match, not the HUD,
  // holds it.
  CanvasTextLabel& count = BoundLabel("lbCount", canvas, 280, {0.0f, 260.0f}, {600.0f, 320.0f},
                                      engine::TextAnchor::MiddleCenter, kGold);
  count.gameObject().SetActive(false);
  match.countdown.lbCount = &count;

  // The HUD gets both the popup and its controller. The controller's link to the reward popup is
  // made here because that popup is built only afterwards.
  const VersusEndScreen end = BuildVersusEndScreen(canvas);
  hud.endgame = end.scene;
  hud.endgameController = end.controller;
  UIScene& reward = BuildRewardPopup(canvas);
  end.controller.claimPopUpLoad = reward.gameObject().GetComponent<ClaimPopUp_DataLoad>();
  BuildBoosterPopup(canvas);  // an empty kit cell sells its kit
  return hud;
}
