/*
 * Builds the lucky spin dialog, its wheel and the separate prize popup, and wires them to a
 * LuckySpinUI that lives on an object of its own. One table drives the wheel: its rows become the
 * captions on the wheel and the parallel prize, seed, marker and light lists the spin logic reads.
 * Buttons call back into LuckySpinUI, which holds the labels, panels and sprites it has to change.
 */
#include <cmath>

#include "content/screens/UiParts.h"
#include "content/screens/first_generation/FirstGenerationPanels.h"
#include "content/screens/first_generation/KitParts.h"
#include "engine/core/GameObject.h"
#include "first_generation_ui/kit/KitTweener.h"
#include "first_generation_ui/rewards/LuckySpinUI.h"
#include "foundation/widgets/AnimatedButton.h"

using namespace ui_parts;

namespace {

constexpr glm::vec2 kPanel{960.0f, 1560.0f};
constexpr float kWheelSize = 760.0f;
struct Segment {
  int prize;  // wheel_prize codes
  int seed;   // lower bound of its draws out of 100
  const char* caption;
};
// Seeds must start at 0 and rise, since a row's share runs up to the next row's seed. With draws
// from 0 to 99, "300" owns 0 to 21 (22 in 100), "Doll" 22 to 33 (12 in 100), and the last row,
// "500", 90 to 99 (10 in 100). The order of the rows is also their order around the wheel.
constexpr Segment kSegments[] = {{300, 0, "300"},   {-1, 22, "Doll"},    {1000, 34, "1000"},
                                 {0, 52, "0"},      {-2, 60, "Vehicle"}, {2000, 70, "2000"},
                                 {-3, 82, "Props"}, {500, 90, "500"}};
constexpr int kSegmentCount = static_cast<int>(std::size(kSegments));
constexpr engine::Color kInk{0.11f, 0.11f, 0.11f, 1.0f};

void BuildWheel(LuckySpinUI& spin, engine::Transform& body) {
  engine::Image& wheel =
      Picture("Wheel", body, "ui/daily/wheel", {0.0f, 220.0f}, {kWheelSize, kWheelSize});
  spin.Wheel = &wheel.transform();
  for (int i = 0; i < kSegmentCount; ++i) {
    // Segment 0 is at the top and the rest follow clockwise in steps of 360 / 8 = 45 degrees:
    // segment 2 gets 90 - 90 = 0 degrees, the right-hand side.
    const float angle = glm::radians(90.0f - 360.0f * static_cast<float>(i) / kSegmentCount);
    // The markers sit at 760 * 0.33, about 251 from the hub, so segment 2 is near (251, 0). They
    // are children of the wheel and turn with it.
    const glm::vec2 at = glm::vec2(std::cos(angle), std::sin(angle)) * (kWheelSize * 0.33f);
    engine::RectTransform& marker =
        Node("Segment" + std::to_string(i), wheel.transform(), at, {160.0f, 70.0f});
    // The caption doubles as the localization key.
    Label("Caption", marker.transform(), kSegments[i].caption, 40, {0.0f, 0.0f}, {160.0f, 70.0f})
        .localizationKey = kSegments[i].caption;
    // These lists are matched by index, so an entry must be added to all of them in the same pass.
    spin.prizePosition.emplace_back(marker.transform());
    spin.prizeAmount.push_back(kSegments[i].prize);
    spin.prizeSeed.push_back(kSegments[i].seed);
    // Same angle, further out: about 357 from the hub, just inside the wheel's radius of 380.
    const glm::vec2 lightAt = glm::vec2(std::cos(angle), std::sin(angle)) * (kWheelSize * 0.47f);
    KitSprite& light = KitPicture("Light" + std::to_string(i), wheel.transform(), "light", lightAt,
                                  {60.0f, 60.0f});
    // The lights start dark and are handed over as objects to be switched on.
    light.gameObject().SetActive(false);
    spin.anhSang.emplace_back(light.gameObject());
  }
  // Parented to the body and not to the wheel, so it stays still while the wheel turns. Its y of
  // 220 + 380 = 600 is the wheel's top edge.
  Picture("Pointer", body, "ui/daily/pointer", {0.0f, 220.0f + kWheelSize * 0.5f}, {90.0f, 110.0f});
}

// Placed on the canvas and not in the spin dialog, so it covers the full screen and does not
// depend on the dialog being shown.
void BuildPrizePanel(LuckySpinUI& spin, engine::Transform& canvas) {
  engine::RectTransform& root = FullNode("PrizePanel", canvas);
  Dim("Dim", root.transform(), {0.0f, 0.0f, 0.0f, 0.6f});
  KitPicture("Panel", root.transform(), "panel", {0.0f, 0.0f}, {720.0f, 760.0f});
  Label("Title", root.transform(), "Spin Reward", 60, {0.0f, 300.0f}, {600.0f, 90.0f})
      .localizationKey = "Spin Reward";
  engine::RectTransform& item = Node("Item", root.transform(), {0.0f, 40.0f}, {600.0f, 400.0f});
  spin.groupItem = &item.gameObject();
  spin.sprIcon = KitPicture("Icon", item.transform(), "doll0", {0.0f, 40.0f}, {240.0f, 240.0f});
  spin.lbName = Label("Name", item.transform(), {}, 48, {0.0f, -150.0f}, {560.0f, 70.0f},
                      engine::TextAnchor::MiddleCenter, kInk);
  // The coin group takes the same place as the item group above, so one of the two should be shown
  // at a time, depending on the prize.
  engine::RectTransform& coin = Node("Coin", root.transform(), {0.0f, 40.0f}, {600.0f, 400.0f});
  spin.groupCoin = &coin.gameObject();
  Picture("CoinIcon", coin.transform(), "ui/coin", {0.0f, 60.0f}, {200.0f, 200.0f});
  spin.lbNumCoin = Label("Amount", coin.transform(), {}, 72, {0.0f, -120.0f}, {560.0f, 100.0f},
                         engine::TextAnchor::MiddleCenter, {0.85f, 0.55f, 0.05f, 1.0f});
  const engine::Ref<LuckySpinUI> target(spin);
  KitButton("Take", root.transform(), "btn_xanh", {0.0f, -280.0f}, {320.0f, 110.0f}, "OK",
            [target] {
              if (target) target->HidePanelPrize();
            });
  // Hidden until a prize is to be shown; the Take button closes it again through HidePanelPrize.
  root.gameObject().SetActive(false);
  spin.panelPrize = &root.gameObject();
}

// A label with a scale tween from 1.25 down to 1 over 0.4 seconds. Its text is left empty for
// LuckySpinUI to set.
engine::Text& PulsingLabel(std::string name, engine::Transform& parent, glm::vec2 at) {
  engine::Text& label = Label(std::move(name), parent, {}, 48, at, {700.0f, 70.0f});
  auto& pulse = label.gameObject().AddComponent<TweenScale>();
  pulse.from = glm::vec3(1.25f, 1.25f, 1.0f);
  pulse.to = glm::vec3(1.0f);
  pulse.duration = 0.4f;
  return label;
}

}  // namespace

void BuildLuckySpinPanel(FirstGenerationMenu& menu) {
  // Created outside the dialog, so hiding the panel does not deactivate the component that must
  // show it again.
  auto& spin = engine::GameObject::Create("LuckySpinUI")->AddComponent<LuckySpinUI>();
  const engine::Ref<LuckySpinUI> target(spin);
  engine::RectTransform& panel =
      BuildKitDialog(menu, "LuckySpinPanel", "Lucky Spin", kPanel, [target] {
        if (target) target->HidePanel();
      });
  spin.PanelSpin = &panel.gameObject();
  spin.panelMenu = menu.menuPanel;
  engine::Transform& body = DialogBody(panel);
  BuildWheel(spin, body);
  spin.lbReady = PulsingLabel("Ready", body, {0.0f, -270.0f});
  spin.lbTime = Label("Time", body, {}, 56, {0.0f, -340.0f}, {500.0f, 80.0f});
  spin.lbTime2 = PulsingLabel("Ready2", body, {0.0f, -410.0f});
  AnimatedButton& free = KitButton("FreeSpin", body, "btn_xam", {-220.0f, -530.0f},
                                   {380.0f, 120.0f}, "Free Spin", [target] {
                                     if (target) target->FreeSpinNow();
                                   });
  // The sprite must be stored before the next line, which reads the button's image through it.
  spin.sprButton = *free.gameObject().GetComponent<KitSprite>();
  spin.FreeSpinButtonBox = spin.sprButton->image();
  KitButton("Spin", body, "btn_xanh", {220.0f, -530.0f}, {380.0f, 120.0f}, "Spin", [target] {
    if (target) target->SpinNormal();
  });
  spin.lbSpinleft = Label("SpinsLeft", body, {}, 40, {220.0f, -630.0f}, {400.0f, 60.0f});
  KitButton("VideoSpin", body, "btn_xanh_duong", {-220.0f, -660.0f}, {380.0f, 100.0f}, "Watch",
            [target] {
              if (target) target->WatchVideoFreeSpin();
            });
  // The prize popup needs the menu's canvas, so that must be set before this builder runs.
  BuildPrizePanel(spin, *menu.canvas);
  AddMenuButton(menu, "LuckySpin", "Lucky Spin", [target] {
    if (target) target->ShowPanel();
  });
}
