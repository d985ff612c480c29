/*
 * Shows a kit's stock and handles its selection. The stored stock is the truth and `ammount` only
 * what the cell displays: SetInfo copies the one into the other, Choose and Unchoose shift the
 * display, and ConsumeItem alone lowers the stock here. The chosen cell is shared by all cells
 * through previousItem.
 */
#include "foundation/lists/KitItem.h"

#include <cmath>

#include "engine/core/CheckedNumber.h"
#include "engine/core/GameObject.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/widgets/TextLabel.h"

engine::Ref<KitItem>& KitItem::previousItem() {
  static engine::Ref<KitItem> chosen;
  return chosen;
}

// A price of 2.5 for one unit costs 2, and 3.5 costs 4.
int KitItem::Cost(float price, int amount) {
  // The product is exact in a double; nearbyint in the default mode sends halves to even.
  return engine::ClampToInteger<int>(std::nearbyint(static_cast<double>(price) * amount));
}

void KitItem::ConsumeItem(std::string_view kitKey) {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (store && store->KitAmount(kitKey) > 0) store->ConsumeKit(kitKey);
}

bool KitItem::CanCarry(int kitID) {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // The id is tested first, as ItemKey gives an empty key below 0 and UnlockAll would otherwise
  // let a negative id through.
  return kitID >= 0 && store &&
         (store->UnlockAll || store->KitAmount(ItemKey(SHOP_TYPE::KIT, kitID)) > 0);
}

void KitItem::Start() {
  SetInfo();
}

void KitItem::SetInfo() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // Without a store the cell shows as empty.
  ammount = store ? store->KitAmount(itemString) : 0;
  if (!inMenu) {
    ShowCount(ammount > 0);
    return;
  }
  if (engine::GameObject* lock = locker.get()) lock->SetActive(ammount <= 0);
  if (TextLabel* label = amountLabel.get()) {
    label->gameObject().SetActive(ammount > 0);
    if (ammount > 0) label->SetText("x" + std::to_string(ammount));
  }
}

void KitItem::ShowCount(bool shown) {
  if (TextLabel* label = amountLabel.get()) {
    label->gameObject().SetActive(shown);
    if (shown) label->SetText(std::to_string(ammount));
  }
  if (engine::GameObject* buy = purchaseBtn.get()) buy->SetActive(!shown);
}

void KitItem::ShowBought(int amount) {
  ammount = amount;
  ShowCount(true);
}

void KitItem::clickItem() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // Tests the stored stock, not the count shown: with one unit left, choosing shows 0 but a
  // further tap must not offer a sale.
  if (!store || store->KitAmount(itemString) <= 0) {
    if (openBooster) openBooster(*this);
    return;
  }
  // Choosing the same cell again would take a second unit off the display.
  if (previousItem().get() == this) return;
  // The former cell gets its unit back first. With a stock of 3 it showed 2 while chosen and shows
  // 3 again.
  if (KitItem* before = previousItem().get()) before->Unchoose();
  if (useItem) useItem(id, t);
  Choose();
  previousItem() = this;
}

void KitItem::Choose() {
  // At 0 the buy badge replaces the count, though the stock still holds the chosen unit.
  --ammount;
  ShowCount(ammount > 0);
}

void KitItem::Unchoose() {
  ++ammount;
  ShowCount(ammount > 0);
}
