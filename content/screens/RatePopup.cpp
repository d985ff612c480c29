/*
 * Builds the popup's tree and fills in the fields of the RatePanel on its root. The buttons hold
 * no logic of their own: each click goes to a RatePanel method through a shared reference that is
 * tested first. Which parts show at a given moment is left to the panel, which receives them as
 * objects.
 */
#include "content/screens/RatePopup.h"

#include <string>

#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/rate/RatePanel.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kDim{0.03f, 0.02f, 0.1f, 0.72f};
constexpr float kStarStep = 150.0f;

}  // namespace

RatePanel& BuildRatePopup(engine::Transform& canvas) {
  engine::BuildScope scope;
  engine::RectTransform& root = FullNode("RatePanel", canvas);
  engine::GameObject& object = root.gameObject();
  auto& rate = object.AddComponent<RatePanel>();
  rate.canDestroyOnLoad = true;
  Dim("Mask", root.transform(), kDim);
  engine::Image& panel =
      Picture("Popup", root.transform(), "ui/panel", {0.0f, 40.0f}, {900.0f, 900.0f});
  engine::Transform& body = panel.transform();
  rate.popup = body;
  Label("Title", body, {}, 64, {0.0f, 330.0f}, {760.0f, 110.0f}).localizationKey =
      "Do you like the game?";
  const engine::Ref<RatePanel> target = rate;
  for (int i = 0; i < 5; ++i) {
    // Centres the row on the popup: star 0 sits at (0 - 2) * 150 = -300, star 2 at 0 and star 4 at
    // 300.
    const glm::vec2 at{(static_cast<float>(i) - 2.0f) * kStarStep, 120.0f};
    AnimatedButton& slot =
        Button("Star" + std::to_string(i + 1), body, "ui/star_empty", at, {130.0f, 130.0f});
    // The panel is told 1 to 5, while its stars array is indexed 0 to 4.
    slot.onClick().Subscribe(slot, [target, id = i + 1] {
      if (target) target->PressedStarBtn(id);
    });
    engine::Image& full =
        Picture("Full", slot.transform(), "ui/star", {0.0f, 0.0f}, {130.0f, 130.0f});
    // The full star covers its button exactly, so it must let taps through to it.
    full.raycastTarget = false;
    rate.stars[static_cast<std::size_t>(i)] = full.gameObject();
  }
  engine::Text& bonus = Label("Bonus", body, {}, 44, {0.0f, -20.0f}, {760.0f, 70.0f},
                              engine::TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.3f, 1.0f});
  bonus.localizationKey = "Rate us and get 1000 coins";
  rate.bonusCoinText = bonus;

  engine::RectTransform& canRate = Node("CanRate", body, {0.0f, -200.0f}, {500.0f, 150.0f});
  AnimatedButton& rateButton = Button("Rate", canRate.transform(), "ui/button_green", {0.0f, 0.0f},
                                      {440.0f, 140.0f}, "Rate");
  rateButton.onClick().Subscribe(rateButton, [target] {
    if (target) target->PressedRateBtn();
  });
  rate.CanRate = canRate.gameObject();
  engine::Image& noneRate =
      Picture("NoneRate", body, "ui/button_yellow", {0.0f, -200.0f}, {440.0f, 140.0f});
  noneRate.color = {0.6f, 0.6f, 0.6f, 1.0f};
  Label("Caption", noneRate.transform(), {}, 50, {0.0f, 0.0f}, {400.0f, 110.0f}).localizationKey =
      "Rate";
  rate.NoneRate = noneRate.gameObject();
  rate.ImgNoneRate = noneRate;
  AnimatedButton& decline = Button("Decline", body, "ui/close", {390.0f, 390.0f}, {110.0f, 110.0f});
  decline.onClick().Subscribe(decline, [target] {
    if (target) target->PressedNoBtn();
  });
  rate.DeclineBtn = decline.transform();
  return rate;
}
