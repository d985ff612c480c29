#include "content/screens/run/KitCells.h"

#include <string>

#include "content/screens/UiParts.h"
#include "content/screens/run/IngameParts.h"
#include "content/screens/shop/KitFaces.h"
#include "engine/core/GameObject.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/KitItem.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/screens/IngameRefs.h"
#include "menus/shop/BuyBooster_DataLoad.h"

using namespace ingame_parts;

namespace {

constexpr float kCell = 170.0f;
constexpr int kSecondKit = 2;  // the tutorial points at KIT2's cell

}  // namespace

void BuildKitCells(engine::Transform& grid, IngameRefs& refs) {
  const GameData* data = GameData::instance();
  if (!data) return;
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
    cell.useItem = [](int id, SHOP_TYPE) {
      if (GameController* run = GameController::instance()) run->createKit(id);
    };
    cell.openBooster = [](KitItem& spent) { BuyBooster_DataLoad::Offer(spent); };
    const engine::Ref<KitItem> target = cell;
    button.onClick().Subscribe(button, [target] {
      if (target) target->clickItem();
    });
    RunHooks::clearKitChoice().Subscribe(cell, [] { KitItem::previousItem().Reset(); });
    if (kit.id == kSecondKit) refs.kit2Btn = &button.gameObject();
  }
}
