/*
 * Builds the column of kit cells at the left of the run's canvas. BuildKitGrid makes a frame with
 * a full-size node inside it, and BuildKitCells fills that node with one button per kit that isn't
 * hidden. A tap runs clickItem on the button's KitItem, whose two callbacks lead out to chooseKit
 * or to the booster popup. Cells share one previousItem, which the run's clearKitChoice event
 * resets.
 */
#include "content/screens/run/KitCells.h"

#include <string>

#include "content/screens/UiParts.h"
#include "content/screens/run/IngameParts.h"
#include "content/screens/shop/KitFaces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/KitItem.h"
#include "gameplay/run/RunHooks.h"
#include "menus/shop/BuyBooster_DataLoad.h"

using namespace ingame_parts;

namespace {

constexpr float kCell = 170.0f;
constexpr int kSecondKit = 2;  // the tutorial points at KIT2's cell

// One cell per kit of the catalogue in `grid`; the cell of KIT2, or null.
engine::GameObject* BuildKitCells(engine::Transform& grid,
                                  const std::function<void(int id)>& chooseKit) {
  const GameData* data = GameData::instance();
  // Without a catalogue the grid stays empty and the result is null, yet BuildKitGrid still
  // returns a usable column.
  if (!data) return nullptr;
  engine::GameObject* second = nullptr;
  for (const ItemTemplate& kit : data->kitPoolPrefab) {
    if (kit.isHide) continue;
    AnimatedButton& button =
        IconButton("Kit" + std::to_string(kit.id), grid, "ui/ingame/button_round_blue",
                   KitIconArt(kit.id), {0.0f, 0.0f}, kCell);
    engine::Transform& face = button.transform();
    KitItem& cell = button.gameObject().AddComponent<KitItem>();
    FillKitCell(cell, kit);
    cell.amountLabel = BoundLabel("lbAmount", face, 40, {56.0f, 56.0f}, {80.0f, 56.0f},
                                  engine::TextAnchor::MiddleCenter, kGold);
    engine::Image& buy =
        ui_parts::Picture("Buy", face, "ui/ingame/kit_buy", {58.0f, 58.0f}, {64.0f, 64.0f});
    buy.raycastTarget = false;
    cell.purchaseBtn = &buy.gameObject();
    // Holds a copy of chooseKit: the reference points at BuildKitGrid's parameter, which is gone
    // by the time a cell is tapped.
    cell.useItem = [chooseKit](int id, SHOP_TYPE) {
      if (chooseKit) chooseKit(id);
    };
    cell.openBooster = [](KitItem& spent) { BuyBooster_DataLoad::Offer(spent); };
    const engine::Ref<KitItem> target = cell;
    button.onClick().Subscribe(button, [target] {
      if (target) target->clickItem();
    });
    RunHooks::clearKitChoice().Subscribe(cell, [] { KitItem::previousItem().Reset(); });
    // Hidden kits were skipped above, so a hidden KIT2 also leaves this null.
    if (kit.id == kSecondKit) second = &button.gameObject();
  }
  return second;
}

}  // namespace

KitGrid BuildKitGrid(engine::Transform& canvas, std::function<void(int id)> chooseKit) {
  engine::RectTransform& left =
      ui_parts::Node("LeftGrid", canvas, {40.0f, 160.0f}, {200.0f, 640.0f}, {0.0f, 0.5f});
  engine::RectTransform& kits = ui_parts::FullNode("KitGrid", left.transform());
  auto& column = kits.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = 24.0f;
  column.childAlignment = engine::TextAnchor::UpperCenter;
  engine::GameObject* second = BuildKitCells(kits.transform(), chooseKit);
  return {left.gameObject(), kits.gameObject(), second};
}
