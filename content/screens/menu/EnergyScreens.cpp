/*
 * Builds the energy bar for the menu and the popup its plus button opens. The two are not wired to
 * each other: the button looks up ShopEnergyUI::Instance() when tapped, which is why the bar can
 * be built before the popup exists. The components receive the labels and objects they drive, and
 * the labels start empty.
 */
#include "content/screens/menu/EnergyScreens.h"

#include "content/screens/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/widgets/AnimatedButton.h"
#include "menus/daily/EnergyBarUI.h"
#include "menus/daily/ShopEnergyUI.h"

using namespace ui_parts;

namespace {

constexpr engine::Color kDim{0.03f, 0.02f, 0.1f, 0.72f};

void BuildEnergyPopup(engine::Transform& canvas) {
  engine::GameObject& holder = *engine::GameObject::Create("ShopEnergy", &canvas);
  holder.AddComponent<engine::RectTransform>();
  auto& shop = holder.AddComponent<ShopEnergyUI>();
  shop.canDestroyOnLoad = true;
  // Mask and panel go on a child, and shop.popup points at that child, so the popup can be
  // switched off while the object carrying ShopEnergyUI stays active.
  engine::RectTransform& popup = FullNode("Popup", holder.transform());
  // The mask takes the touches, so the menu under the popup does not react while it is open.
  Dim("Mask", popup.transform(), kDim).raycastTarget = true;
  engine::Image& panel =
      Picture("Panel", popup.transform(), "ui/panel", {0.0f, 0.0f}, {760.0f, 640.0f});
  Label("Heading", panel.transform(), {}, 64, {0.0f, 230.0f}, {600.0f, 100.0f}).localizationKey =
      "Energy";
  Picture("Icon", panel.transform(), "ui/energy", {-80.0f, 40.0f}, {150.0f, 150.0f}).raycastTarget =
      false;
  shop.amountLiveTxt = Label("Amount", panel.transform(), {}, 96, {80.0f, 40.0f}, {200.0f, 130.0f});
  shop.timeTxt = Label("Time", panel.transform(), {}, 52, {0.0f, -140.0f}, {500.0f, 80.0f});
  AnimatedButton& close =
      Button("Close", panel.transform(), "ui/close", {330.0f, 270.0f}, {110.0f, 110.0f});
  const engine::Ref<ShopEnergyUI> target = shop;
  close.onClick().Subscribe(close, [target] {
    if (target) target->Hide();
  });
  shop.popup = &popup.transform();
}

}  // namespace

EnergyBarUI& BuildEnergyScreens(engine::Transform& canvas, engine::Transform& parent) {
  engine::BuildScope scope;
  // In the top row, across from the coin pane.
  engine::Image& bar = Picture("EnergyBar", parent, "ui/daily/energy_bar", {-30.0f, -190.0f},
                               {300.0f, 96.0f}, {1.0f, 1.0f});
  auto& energy = bar.gameObject().AddComponent<EnergyBarUI>();
  energy.canDestroyOnLoad = true;
  Picture("Icon", bar.transform(), "ui/energy", {-112.0f, 4.0f}, {86.0f, 86.0f}).raycastTarget =
      false;
  energy.energyTxt = Label("Amount", bar.transform(), {}, 50, {-48.0f, 4.0f}, {60.0f, 70.0f});
  energy.energyTimeTxt = Label("Time", bar.transform(), {}, 38, {54.0f, 4.0f}, {150.0f, 60.0f});
  // Centred on the bar's right edge, as 150 is half of its width of 300, so half of the button
  // hangs outside.
  AnimatedButton& add =
      Button("AddEnergy", bar.transform(), "ui/daily/plus", {150.0f, 4.0f}, {74.0f, 74.0f});
  add.onClick().Subscribe(add, [] { ShopEnergyUI::Instance().Init(); });
  energy.addEnergy = &add.gameObject();
  BuildEnergyPopup(canvas);
  return energy;
}
