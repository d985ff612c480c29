/*
 * Fills a shop item cell, draws its state and answers its taps, for a picker or an inventory.
 * Either form of setItem stores the item, draws the icon, builds itemString and then sets lock,
 * price or reward source by what the store says is owned. A tap goes back to the host that filled
 * the cell. The mark is a pair, selectBtn and selectedText, of which one is shown; the picker
 * finds the cell to unmark in shared slots, the inventory by the stored id. setItem has to run
 * before Start and before taps, which read the fields it sets.
 */
#include "foundation/lists/Recycled_ShopItemUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/lists/ItemIcons.h"
#include "foundation/lists/ItemsCanBuy.h"
#include "foundation/lists/RewardOnlyItems.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/PriceText.h"
#include "foundation/wiring/Seam.h"

namespace {

constexpr float kNoneIconScale = 0.73f;  // the inventory's none vehicle and none kit
constexpr int kNoKitIcon = 0;
constexpr int kBombIcon = 3;  // the inventory's kit of key id 0 shows the bomb, "KIT3"
constexpr int kVehicleSlot = 0;
constexpr int kDollSlot = 1;
constexpr int kTextCaptionMax = 20;  // largest text size of a reward-only caption

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject().SetActive(shown);
}

// Takes a pointer to member, so the clip is read from the AudioManager instance at the moment of
// the call.
void PlayEffect(ClipPtr AudioManager::*clip) {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayAudioEffect(audio.*clip, 1.0f);
}

void ShowToast(const std::string& text) {
  NoticePanel::Instance().Show(text);
}

// Start asks this to decide whether a cell enters the selection slots; in other scenes it leaves
// the slots alone.
bool InRunScene() {
  const std::string& scene = engine::SceneManager::GetActiveScene().name();
  return scene == "gameplay" || scene == "OnlineFake";
}

// The child at `index` of `t`, or null.
engine::Transform* ChildAt(engine::Transform* t, int index) {
  if (!t || index < 0 || index >= t->childCount()) return nullptr;
  return t->GetChild(index);
}

// `known` tells a kind without a stored choice from a real answer: the returned 0 cannot, because
// 0 is also a valid id, such as that of the default doll.
int StoredLastId(const PlayerPersistentData& store, SHOP_TYPE t, bool& known) {
  known = true;
  switch (t) {
    case SHOP_TYPE::DOLL:
      return store.LastDollID();
    case SHOP_TYPE::VEHICLE:
      return store.LastVehicleID();
    case SHOP_TYPE::KIT:
      return store.LastKitID();
    default:
      known = false;
      return 0;
  }
}

}  // namespace

// Returned by reference so that callers can set the shared cell. While it is null, SelectedAt
// gives null and SetSelected only logs.
engine::Ref<Recycled_ShopItemUI>& Recycled_ShopItemUI::Test_ShopItemUI() {
  static engine::Ref<Recycled_ShopItemUI> cell;
  return cell;
}

engine::Ref<Recycled_ShopItemUI>& Recycled_ShopItemUI::noneItem() {
  static engine::Ref<Recycled_ShopItemUI> cell;
  return cell;
}

Recycled_ShopItemUI* Recycled_ShopItemUI::SelectedAt(int slot) {
  const Recycled_ShopItemUI* slots = Test_ShopItemUI().get();
  // The sign is tested before the cast: -1 turned into size_t would be a huge index.
  if (!slots || slot < 0 || slot >= static_cast<int>(slots->currentSelected.size())) return nullptr;
  return slots->currentSelected[static_cast<std::size_t>(slot)].get();
}

void Recycled_ShopItemUI::SetSelected(int slot, Recycled_ShopItemUI* cell) {
  Recycled_ShopItemUI* slots = Test_ShopItemUI().get();
  if (!slots || slot < 0 || slot >= static_cast<int>(slots->currentSelected.size())) {
    engine::Log::Warning("item cell: no selection slot {}", slot);
    return;
  }
  slots->currentSelected[static_cast<std::size_t>(slot)] = cell;
}

ShopItemHost* Recycled_ShopItemUI::Host() const {
  if (ShopItemHost* picker = ingameShopUI.get()) return picker;
  return inventory.get();
}

// Without a store nothing counts as owned and the cell is drawn locked. The answer depends on
// itemString, so both forms of setItem build the key before they ask.
bool Recycled_ShopItemUI::Owned() const {
  return playerPersistentData && playerPersistentData->hasShopItem(itemString, id);
}

void Recycled_ShopItemUI::ShowIcon(SHOP_TYPE kind, int index, glm::vec2 box, float unitScale) {
  // A kind without icons, or an index outside the kind's list, keeps the icon shown.
  if (const GameData* data = GameData::instance())
    if (auto found = item_icons::Sprite(*data, kind, index)) icon = std::move(found);
  engine::Image* image = sprItem.get();
  if (!image) return;
  image->sprite = icon;
  image->SetEnabled(icon != nullptr);  // no picture rather than a blank box
  image->preserveAspect = true;
  // Order matters: the native size of the new sprite is the base that FitScale shrinks or grows to
  // the box. Without this reset a refilled cell would scale the size left by its previous item.
  image->SetNativeSize();
  engine::RectTransform& rect = image->rectTransform();
  rect.SetSizeDelta(rect.sizeDelta() * item_icons::FitScale(rect.sizeDelta(), box));
  // Scales the transform on top of the fitted size, so a none icon can be drawn smaller than the
  // box allows. Passing 1 also undoes the smaller scale of an earlier item.
  image->transform().SetLocalScale(glm::vec3(unitScale, unitScale, 1.0f));
}

// Runs first in both forms of setItem, because the icon index, the key and the ownership test are
// all derived from the id and store taken here.
void Recycled_ShopItemUI::TakeItem(int itemId, const std::string& name, int itemPrice,
                                   SHOP_TYPE t) {
  playerPersistentData = PlayerPersistentData::instance();
  id = itemId;
  price = itemPrice;
  shopType = t;
  if (engine::Text* label = labelName.get()) {
    label->text = name;
    label->localizationKey = name;
  }
}

void Recycled_ShopItemUI::setItem(int itemId, const std::string& name, int itemPrice, SHOP_TYPE t,
                                  ShopItemHost& picker) {
  TakeItem(itemId, name, itemPrice, t);
  ingameShopUI = &picker;
  // The none kit shares key 0: id -1 gives icon 0 and "KIT0". Vehicle icons are shifted by one to
  // make room for the none vehicle, so id -1 shows icon 0 and id 4 shows icon 5, while the key
  // keeps the unshifted id.
  const int keyId = (t == SHOP_TYPE::KIT && id == -1) ? 0 : id;
  ShowIcon(t, t == SHOP_TYPE::VEHICLE ? id + 1 : keyId, item_icons::kPickerBox, 1.0f);
  itemString = fmt::format("{}{}", ShopTypeName(t), keyId);
  // The none cell has nothing to buy, so it drops the lock and skips ownership, price and reward
  // source.
  if (id == -1) {
    SetShown(locker, false);
    return;
  }
  if (Owned()) {
    SetShown(locker, false);
    return;
  }
  // Checked before the price, since a reward-only item shows its source in the place of a price.
  if (const auto source = reward_only::SourceOf(itemString)) {
    ShowRewardSourceInPicker(std::string(*source));
  } else {
    // Every scene shows the price: a tap buys at once, so the player sees what it costs.
    SetCoinText(price);
  }
  SetShown(locker, true);
  SetShown(selectBtn, false);
}

void Recycled_ShopItemUI::ShowRewardSourceInPicker(const std::string& caption) {
  SetShown(selectBtn, false);
  engine::Transform* badge = sprPrice ? &sprPrice->transform() : nullptr;
  if (engine::Transform* parent = badge ? badge->parent() : nullptr)
    if (auto* image = parent->gameObject().GetComponent<engine::Image>())
      image->raycastTarget = false;
  // The caption goes into the badge's second child, which is switched on here, while the price
  // label is switched off below. A badge with fewer than two children just goes without a caption.
  if (engine::Transform* second = ChildAt(badge, 1)) {
    if (auto* text = second->gameObject().GetComponent<engine::Text>()) {
      text->text = caption;
      text->localizationKey = caption;
    }
    second->gameObject().SetActive(true);
  }
  if (labelPrice) labelPrice->gameObject().SetActive(false);
}

void Recycled_ShopItemUI::setItem(int itemId, const std::string& name, int itemPrice,
                                  int totalWatchToUnlock, SHOP_TYPE t, ShopItemHost& shop) {
  TakeItem(itemId, name, itemPrice, t);
  totalWatchAds = totalWatchToUnlock;
  inventory = &shop;
  int keyId = id;
  int iconIndex = id;
  float unitScale = 1.0f;
  // Key and icon index part ways here. Doll -1 counts as doll 0 in both. Vehicle 4 keeps key 4 but
  // shows icon 5. Kit 0 keeps key 0 for now but shows icon 3, and kit -1 shows icon 0 with the
  // same key 0.
  switch (t) {
    case SHOP_TYPE::DOLL:
      keyId = iconIndex = id == -1 ? 0 : id;
      break;
    case SHOP_TYPE::VEHICLE:
      iconIndex = id + 1;
      if (id == -1) unitScale = kNoneIconScale;
      break;
    case SHOP_TYPE::KIT:
      keyId = id == -1 ? 0 : id;
      iconIndex = id == -1 ? kNoKitIcon : (id == 0 ? kBombIcon : id);
      if (keyId == 0) unitScale = kNoneIconScale;
      break;
    default:
      break;
  }
  ShowIcon(t, iconIndex, item_icons::kInventoryBox, unitScale);
  itemString = fmt::format("{}{}", ShopTypeName(t), keyId);
  if (id == -1) {
    SetShown(locker, false);
    return;
  }
  // The glow depends only on the hint set holding this key at this price. It comes before the
  // branches below, which go on to set the lock and the backgrounds.
  if (Seam<ItemsCanBuy>::current().Contains(itemString, price)) EffectOn();
  const bool isKit = t == SHOP_TYPE::KIT;
  if (Owned()) {
    SetShown(locker, false);
    if (t == SHOP_TYPE::PROP && OwnedText) OwnedText->localizationKey = OwnedText->text = "Owned";
    if (isKit) ShowKitStock();
    return;
  }
  if (const auto source = reward_only::SourceOf(itemString)) {
    ShowRewardSourceInInventory(std::string(*source));
  } else {
    SetCoinText(price);
    // Shows ads watched against ads needed, such as "2/5".
    if (labelWatchAds && playerPersistentData)
      labelWatchAds->text = fmt::format("{}/{}", playerPersistentData->getTotalWatched(itemString),
                                        totalWatchToUnlock);
  }
  SetShown(locker, true);
  SetShown(BGlock, true);
  SetShown(BGowned, false);
  // A kit goes by its stock as well as by ownership: ShowKitStock takes the lock just shown away
  // again when at least one is in stock, and hides the select button only when there is none.
  if (isKit) {
    ShowKitStock();
    return;
  }
  SetShown(selectBtn, false);
  if (t == SHOP_TYPE::PROP && OwnedText) OwnedText->localizationKey = OwnedText->text = "Owned";
}

void Recycled_ShopItemUI::ShowRewardSourceInInventory(const std::string& caption) {
  if (sprPrice)
    if (engine::Transform* parent = sprPrice->transform().parent())
      parent->gameObject().SetActive(false);
  engine::Text* watch = labelWatchAds.get();
  if (!watch) return;
  // The caption reuses the ad counter's text. Its parent is the box that gets moved and resized
  // below, and its grandparent's image stops taking raycasts, so the tap reaches the caption's own
  // button instead.
  engine::Transform* parent = watch->transform().parent();
  if (engine::Transform* grand = parent ? parent->parent() : nullptr)
    if (auto* image = grand->gameObject().GetComponent<engine::Image>())
      image->raycastTarget = false;
  if (engine::Transform* first = ChildAt(&watch->transform(), 0))
    first->gameObject().SetActive(false);
  watch->text = caption;
  watch->localizationKey = caption;
  watch->resizeTextMaxSize = kTextCaptionMax;
  if (auto* box = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr) {
    box->SetAnchoredPosition({80.0f, -4.0f});
    box->SetSizeDelta({116.0f, 160.0f});
  }
  engine::RectTransform& rect = watch->rectTransform();
  rect.SetSizeDelta({91.0f, 35.0f});
  rect.SetAnchoredPosition({28.0f, 0.0f});
  watch->raycastTarget = true;
  // The caption becomes a button telling where the item comes from; set once, however often
  // the cell is filled again.
  auto* button = watch->gameObject().GetComponent<AnimatedButton>();
  if (!button) {
    button = &watch->gameObject().AddComponent<AnimatedButton>();
    button->tf = &watch->transform();
    watch->transform().SetLocalScale(glm::vec3(1.2f, 1.2f, 1.0f));
  }
  // Drops this cell's earlier handler first; otherwise each refill would add one more toast per
  // tap. The new handler holds its own copy of the text, so it does not depend on `caption` after
  // this method returns.
  button->onClick().UnsubscribeAll(*this);
  button->onClick().Subscribe(*this, [text = reward_only::ToastText(caption)] { ShowToast(text); });
}

void Recycled_ShopItemUI::ShowKitStock() {
  // Kit 0 is counted under "KIT3", so the key is switched before the stock is read. The switch
  // stays in itemString, and later stock and ownership checks on this cell use "KIT3" too, while
  // id remains 0. The none kit returns from setItem earlier and keeps "KIT0".
  if (itemString == "KIT0") itemString = "KIT3";
  const int stock = playerPersistentData ? playerPersistentData->KitAmount(itemString) : 0;
  if (stock >= 1) {
    SetShown(locker, false);
  } else {
    SetShown(selectBtn, false);
  }
}

void Recycled_ShopItemUI::Start() {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store) return;
  switch (shopType) {
    case SHOP_TYPE::KIT:
      if (store->LastKitID() != id) return;
      // A stored kit that has run out cannot stay the choice: its cell loses the mark and the
      // store falls back to -1, the none kit. The cell is looked up before the store changes,
      // because the lookup goes by the stored id.
      if (id != -1 && store->KitAmount(itemString) <= 0) {
        HideSelectedText(FindCurrentSelectedItem(SHOP_TYPE::KIT));
        store->SetLastKitID(-1);
      } else {
        HideSelectBtn(this);
      }
      return;
    case SHOP_TYPE::VEHICLE:
    case SHOP_TYPE::DOLL: {
      const bool vehicle = shopType == SHOP_TYPE::VEHICLE;
      const int last = vehicle ? store->LastVehicleID() : store->LastDollID();
      const bool inRun = InRunScene();
      if (last == id) {
        HideSelectBtn(this);
        // In a run the marked cell also enters its slot, so that the next tap in the picker knows
        // which cell to unmark.
        if (inRun) SetSelected(vehicle ? kVehicleSlot : kDollSlot, this);
      } else if (inRun) {
        // When something else is stored, the default cell, vehicle -1 or doll 0, gets its select
        // button back so it can be chosen again. Other cells only lose the selected text, as their
        // button may be hidden because they are locked.
        if (id == (vehicle ? -1 : 0)) HideSelectedText(this);
        SetShown(selectedText, false);
      }
      return;
    }
    default:
      return;
  }
}

// Does nothing on a cell that no picker has filled. Only an owned item is applied and marked; for
// the rest the tap ends in a toast or is handed to the picker, which gets this cell to update.
void Recycled_ShopItemUI::clickItem(int clickIndex) {
  ShopItemHost* picker = ingameShopUI.get();
  if (!picker) return;
  if (Owned()) {
    PlayEffect(&AudioManager::btn_Click);
    picker->useItem(id, shopType);
    ReselectedOnSameProp(clickIndex);
    return;
  }
  if (const auto source = reward_only::SourceOf(itemString)) {
    ShowToast(reward_only::ToastText(*source));
    return;
  }
  PlayEffect(&AudioManager::unlockItem);
  picker->showUnlockDiaglog(itemString, price, *this);
}

void Recycled_ShopItemUI::clickInventoryItem(int /*clickIndex*/) {
  ShopItemHost* shop = inventory.get();
  if (!shop) return;
  if (Owned()) {
    PlayEffect(&AudioManager::btn_Click);
    const bool ticketVehicle = shopType == SHOP_TYPE::VEHICLE && playerPersistentData &&
                               playerPersistentData->isUsingTicket();
    // Props never move the mark here, nor do vehicles while a ticket is in use, though the item is
    // still passed to the host.
    if (!ticketVehicle && shopType != SHOP_TYPE::PROP) FXWhenSelectProp(*this);
    // The none doll is applied as doll 0, matching the key and icon that setItem gives it.
    if (shopType == SHOP_TYPE::DOLL && id == -1) {
      shop->useItem(0, SHOP_TYPE::DOLL);
    } else {
      engine::Log::Info("test shop{}", id);
      shop->useItem(id, shopType);
    }
    return;
  }
  // An unowned kit is still marked and applied, since kits are tracked by stock; other unowned
  // kinds only play the sound.
  if (shopType == SHOP_TYPE::KIT) {
    FXWhenSelectProp(*this);
    shop->useItem(id, SHOP_TYPE::KIT);
  }
  PlayEffect(&AudioManager::unlockItem);
}

void Recycled_ShopItemUI::unlock() {
  // EffectOff also brings back the owned background, which EffectOn or a locked setItem had
  // hidden.
  EffectOff();
  SetShown(locker, false);
  SetShown(selectBtn, true);
  SetShown(BGlock, false);
}

void Recycled_ShopItemUI::noneItemSetup() {
  SetShown(selectBtn, false);
  SetShown(selectedText, true);
  noneItem() = this;
  // Filling each slot with this cell means the first real choice in any slot has a cell to unmark.
  if (Recycled_ShopItemUI* slots = Test_ShopItemUI().get())
    for (auto& slot : slots->currentSelected) slot = this;
}

void Recycled_ShopItemUI::ReselectedOnSameProp(int slot) {
  // Unmark first, then mark: if the slot already holds this cell, it ends up marked. The other way
  // round, a second tap on the same item would remove its mark. The slot is overwritten last, as
  // the old cell is read from it.
  HideSelectedText(SelectedAt(slot));
  HideSelectBtn(this);
  SetSelected(slot, this);
}

void Recycled_ShopItemUI::ReselectedOnAnotherProp(int oldSlot, int slot) {
  // The same order as above keeps the mark when both slots hold one cell.
  HideSelectedText(SelectedAt(oldSlot));
  HideSelectBtn(SelectedAt(slot));
}

void Recycled_ShopItemUI::HideSelectBtn(Recycled_ShopItemUI* cell) {
  if (!cell) return;
  SetShown(cell->selectBtn, false);
  SetShown(cell->selectedText, true);
}

void Recycled_ShopItemUI::HideSelectedText(Recycled_ShopItemUI* cell) {
  if (!cell) return;
  SetShown(cell->selectBtn, true);
  SetShown(cell->selectedText, false);
}

Recycled_ShopItemUI* Recycled_ShopItemUI::FindCurrentSelectedItem(SHOP_TYPE t) const {
  const ShopItemHost* shop = inventory.get();
  const engine::Transform* list = shop ? shop->contentRect() : nullptr;
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!list || !store) return nullptr;
  bool known = false;
  const int last = StoredLastId(*store, t, known);
  if (!known) return nullptr;
  // The first cell stands for doll 0 without an id check, because that cell may have been filled
  // with id -1, which the search below would not match.
  if (t == SHOP_TYPE::DOLL && last == 0) {
    if (list->childCount() == 0) return nullptr;
    return list->GetChild(0)->gameObject().GetComponent<Recycled_ShopItemUI>();
  }
  for (int i = 0; i < list->childCount(); ++i)
    if (auto* cell = list->GetChild(i)->gameObject().GetComponent<Recycled_ShopItemUI>())
      if (cell->id == last) return cell;
  return nullptr;
}

void Recycled_ShopItemUI::FXWhenSelectProp(Recycled_ShopItemUI& cell) {
  HideSelectBtn(&cell);
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store) return;
  bool known = false;
  const int last = StoredLastId(*store, cell.shopType, known);
  // Skipped when the cell already is the stored choice, so that tapping it again does not take its
  // mark away.
  if (known && cell.id != last) HideSelectedText(FindCurrentSelectedItem(cell.shopType));
}

void Recycled_ShopItemUI::EffectOn() {
  SetShown(effect, true);
  // Only the lock's image is disabled, not its object. A later SetShown on the locker activates
  // the object but leaves this image disabled.
  if (locker)
    if (auto* image = locker->GetComponent<engine::Image>()) image->SetEnabled(false);
  SetShown(BGowned, false);
  SetShown(effectLock, true);
}

void Recycled_ShopItemUI::EffectOff() {
  SetShown(effect, false);
  SetShown(BGowned, true);
  SetShown(effectLock, false);
}

void Recycled_ShopItemUI::SetCoinText(int coinPrice) {
  if (engine::Text* label = labelPrice.get()) label->text = PriceText(coinPrice);
}
