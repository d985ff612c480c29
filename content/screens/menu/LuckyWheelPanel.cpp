/*
 * Builds the lucky wheel's panel and ties it to its controller component. The prize table is
 * loaded first, because the number and look of the segments come from it; the parts are then made
 * and stored in the controller's fields. Clicks on the spin, ad, back and menu buttons all go
 * through one helper to the controller, which does the work. Panel and notice dot start hidden,
 * and the menu button's pulse starts disabled.
 */
#include "content/screens/menu/LuckyWheelPanel.h"

#include <cmath>
#include <string>

#include "content/screens/UiParts.h"
#include "content/screens/menu/DailyPrizeView.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Art.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/daily/ButtonPulse.h"
#include "menus/daily/DailyPrize.h"
#include "menus/daily/Recycled_LuckySpinUI.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kDim{0.03f, 0.02f, 0.1f, 0.9f};
constexpr float kWheelSize = 800.0f;
// Distance from the wheel's centre to a segment's centre. With a wheel radius of 400 and segments
// 200 wide, the prizes end 50 units inside the rim.
constexpr float kPrizeRadius = 250.0f;
constexpr glm::vec2 kWheelCentre{0.0f, 80.0f};

// Subscribes an action that runs on the wheel. The handler holds a Ref and tests it at each click,
// so a click with no wheel behind it does nothing.
template <class F>
void OnClick(AnimatedButton& button, const engine::Ref<Recycled_LuckySpinUI>& wheel, F action) {
  button.onClick().Subscribe(button, [wheel, action] {
    if (wheel) action(*wheel);
  });
}

// Segment i sits i eighths of a turn anticlockwise from the top, as the wheel's art draws it.
void BuildSegment(engine::Transform& wheelT, Recycled_LuckySpinUI& wheel, int i, int count,
                  int prize) {
  // With 8 segments, i = 2 gives 90 degrees and the position (-250, 0), a quarter turn to the left
  // of the top. The minus sign on the sine is what makes the order anticlockwise.
  const float turn = 360.0f * static_cast<float>(i) / static_cast<float>(count);
  const float radians = glm::radians(turn);
  engine::RectTransform& segment =
      Node("Segment" + std::to_string(i), wheelT,
           {-std::sin(radians) * kPrizeRadius, std::cos(radians) * kPrizeRadius}, {200.0f, 200.0f});
  // Turns the segment by the same angle, so its prize stands upright when that segment reaches the
  // top, under the pointer.
  segment.transform().SetLocalEulerAngles({0.0f, 0.0f, turn});
  engine::Image& light =
      Picture("Light", segment.transform(), "ui/daily/light", {0.0f, 0.0f}, {220.0f, 220.0f});
  light.raycastTarget = false;
  light.gameObject().SetActive(false);
  // Lights and prize markers are appended once per segment, so index i means the same segment here
  // as in prizeAmount and prizeSeed. Segments must therefore be built in ascending order.
  wheel.anhSang.push_back(&light.gameObject());
  engine::RectTransform& marker = Node("Prize", segment.transform(), {0.0f, 0.0f}, {10.0f, 10.0f});
  wheel.prizePosition.push_back(&marker.transform());
  DailyPrize shown;
  // One number in the table carries both kinds of prize: a kit index of zero or more shows three
  // of that kit, and a negative index means the number is an amount of coins.
  if (const int kit = wheel_spin::KitIndex(prize); kit >= 0) {
    shown.kits[static_cast<std::size_t>(kit)] = 3;
  } else {
    shown.coins = prize;
  }
  BuildDailyPrizeView(segment.transform(), shown, 0.0f, 0.9f);
}

}  // namespace

Recycled_LuckySpinUI& BuildLuckyWheelPanel(engine::Transform& canvas, AnimatedButton& menuButton,
                                           engine::GameObject& menu, ClaimPopUp_DataLoad& claim,
                                           UIScene& claimPopup) {
  engine::BuildScope scope;
  // The controller lives on its own object beside the panel, not inside it, so hiding the panel
  // does not deactivate the controller along with it.
  auto& wheel =
      engine::GameObject::Create("LuckySpin", &canvas)->AddComponent<Recycled_LuckySpinUI>();
  const engine::Ref<Recycled_LuckySpinUI> target = wheel;
  const wheel_spin::Table table = wheel_spin::LoadTable();
  for (const wheel_spin::Segment& segment : table.segments) {
    // Amounts and seeds stay in table order, in parallel lists. They have to be filled before the
    // segments are built, since the segment count is read from prizeAmount.
    wheel.prizeAmount.push_back(segment.prize);
    wheel.prizeSeed.push_back(segment.seed);
  }
  wheel.maxSeed = table.maxSeed;
  for (int kit = 0; kit < 3; ++kit)
    wheel.kitSprite.push_back(engine::Art::LoadSprite(KitArt(kit), 260, 260, 100.0f));
  wheel.claimData = claim;
  wheel.panelPrize = claimPopup;
  wheel.panelMenu = &menu;

  engine::RectTransform& panel = FullNode("LuckySpinPanel", canvas);
  Dim("Mask", panel.transform(), kDim).raycastTarget = true;
  wheel.PanelSpin = &panel.gameObject();
  Label("Heading", panel.transform(), {}, 84, {0.0f, 615.0f}, {900.0f, 120.0f}).localizationKey =
      "Lucky Spin";
  engine::Image& wheelArt =
      Picture("Wheel", panel.transform(), "ui/daily/wheel", kWheelCentre, {kWheelSize, kWheelSize});
  wheelArt.raycastTarget = false;
  // The segments are children of this picture and turn with it, while the pointer hangs on the
  // panel and stays still.
  wheel.Wheel = &wheelArt.transform();
  // An empty table gives a count of 0; the loop then never runs, so the division by count in
  // BuildSegment is not reached.
  const int count = static_cast<int>(wheel.prizeAmount.size());
  for (int i = 0; i < count; ++i)
    BuildSegment(wheelArt.transform(), wheel, i, count,
                 wheel.prizeAmount[static_cast<std::size_t>(i)]);
  // Centred at 80 + 400 + 10 = 490 with a height of 140, so its lower 60 units reach over the
  // wheel's top edge at 480.
  Picture("Pointer", panel.transform(), "ui/daily/pointer",
          {0.0f, kWheelCentre.y + kWheelSize / 2.0f + 10.0f}, {110.0f, 140.0f})
      .raycastTarget = false;

  wheel.lbSpinleft =
      Label("SpinsLeft", panel.transform(), {}, 44, {0.0f, -390.0f}, {700.0f, 70.0f});
  AnimatedButton& spin = Button("Spin", panel.transform(), "ui/button_green", {-230.0f, -540.0f},
                                {400.0f, 150.0f}, "Spin");
  OnClick(spin, target, [](Recycled_LuckySpinUI& w) { w.SpinNormal(); });
  wheel.spinButton = &spin.gameObject();
  // A greyed plate on exactly the spot of the spin button, with the countdown as its child so that
  // both hide together. It gets no click handler; the controller holds both objects to swap them.
  engine::Image& noSpin = Picture("NoSpin", panel.transform(), "ui/button_yellow",
                                  {-230.0f, -540.0f}, {400.0f, 150.0f});
  noSpin.color = {0.6f, 0.6f, 0.6f, 1.0f};
  wheel.NonespinButton = &noSpin.gameObject();
  wheel.imgNoneSpinButton = noSpin;
  wheel.lbTime = Label("Time", noSpin.transform(), {}, 40, {0.0f, 0.0f}, {380.0f, 120.0f});
  AnimatedButton& ad = Button("SpinAd", panel.transform(), "ui/button_yellow", {230.0f, -540.0f},
                              {400.0f, 150.0f}, "Spin");
  Picture("Video", ad.transform(), "ui/menu/video_button", {-158.0f, 0.0f}, {56.0f, 56.0f})
      .raycastTarget = false;
  OnClick(ad, target, [](Recycled_LuckySpinUI& w) { w.SpinWatchAds(); });
  wheel.watchAdsButton = &ad.gameObject();
  AnimatedButton& back =
      Button("Back", panel.transform(), "ui/close", {430.0f, 615.0f}, {120.0f, 120.0f});
  OnClick(back, target, [](Recycled_LuckySpinUI& w) { w.HidePanel(); });
  wheel.backButton = &back.gameObject();
  // Hidden only after every part is stored in the controller; the menu button's handler below is
  // the way to open it.
  panel.gameObject().SetActive(false);

  // The menu's button: white with a dot and a pulse while a free spin waits.
  wheel.sprButton = menuButton.gameObject().GetComponent<engine::Image>();
  auto& pulse = menuButton.gameObject().AddComponent<ButtonPulse>();
  pulse.SetEnabled(false);
  wheel.buttonAnim = pulse;
  engine::Image& dot =
      Picture("Notice", menuButton.transform(), "ui/menu/dot", {52.0f, 52.0f}, {48.0f, 48.0f});
  dot.raycastTarget = false;
  dot.gameObject().SetActive(false);
  wheel.noticeObj = &dot.gameObject();
  OnClick(menuButton, target, [](Recycled_LuckySpinUI& w) { w.ShowPanel(); });
  return wheel;
}
