#include "foundation/lists/KitItem.h"

#include "engine/core/GameObject.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/widgets/TextLabel.h"

engine::Ref<KitItem>& KitItem::previousItem() {
  static engine::Ref<KitItem> chosen;
  return chosen;
}

void KitItem::Start() {
  SetInfo();
}

void KitItem::SetInfo() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  ammount = store ? store->KitAmount(itemString) : 0;
  ShowCount(ammount > 0);
}

void KitItem::ShowCount(bool shown) {
  if (TextLabel* label = amountLabel.get()) {
    label->gameObject().SetActive(shown);
    if (shown) label->SetText(std::to_string(ammount));
  }
  if (engine::GameObject* buy = purchaseBtn.get()) buy->SetActive(!shown);
}

void KitItem::clickItem() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store || store->KitAmount(itemString) <= 0) {
    if (openBooster) openBooster(*this);
    return;
  }
  if (previousItem().get() == this) return;
  if (KitItem* before = previousItem().get()) before->Unchoose();
  if (useItem) useItem(id, t);
  Choose();
  previousItem() = this;
}

void KitItem::Choose() {
  --ammount;
  ShowCount(ammount > 0);
}

void KitItem::Unchoose() {
  ++ammount;
  ShowCount(ammount > 0);
}
