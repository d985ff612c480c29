// The custom-face members of the menu hub.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "foundation/save/CustomFaceFiles.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/wiring/CoinShopDoor.h"
#include "foundation/wiring/Seam.h"
#include "menus/Recycled_MenuUIController.h"
#include "menus/face/AddSlot_DataLoad.h"
#include "menus/face/CustomFace_GridItemEvent.h"
#include "menus/face/CustomFace_Item.h"
#include "menus/face/FaceCropExtension.h"
#include "foundation/save/FacePicture.h"
#include "menus/face/PicturePicker.h"
#include "services/VelmoBridge.h"

namespace {

CustomFace_Item* CellOf(engine::GameObject* object) {
  return object ? object->GetComponent<CustomFace_Item>() : nullptr;
}

// The slot the popup holds when it is the first locked one (the only one that can open).
std::optional<int> OpenableSlot(const PlayerPersistentData& store) {
  const AddSlot_DataLoad* popup = AddSlot_DataLoad::Instance();
  if (!popup) return std::nullopt;
  // The scan ends at the first locked slot. With slots 0 and 1 opened and 2 locked, a popup index
  // of 2 returns 2, while 3 returns nothing.
  for (int slot = 0; slot < kFaceSlotCount; ++slot)
    if (store.CustomFaceSlotState(slot) == SlotState::None)
      return slot == popup->index ? std::optional<int>(slot) : std::nullopt;
  return std::nullopt;
}

// Without a popup the answer is -1, which names no slot; OpenableSlot finds nothing then either,
// so no slot gets opened.
int SlotInHand() {
  const AddSlot_DataLoad* popup = AddSlot_DataLoad::Instance();
  return popup ? popup->index : -1;
}

}  // namespace

void Recycled_MenuUIController::PressedFaceCustomBtn() {
  // Rebuilt on each press, before the screen opens; if grid parts are missing this only logs, and
  // the screen still opens.
  ShowCustomFace();
  if (UIScene* screen = customFaceScreen.get()) UISceneEvent::Instance().OnOpenClick(*screen);
}

void Recycled_MenuUIController::ShowCustomFace() {
  CustomFace_GridItemEvent* events = customFace_GridItemEvent.get();
  CustomFace_Item* none = nonCustomFaceItem.get();
  engine::Transform* cells = customFaceGrid.get();
  if (!events || !none || !cells || !customFaceItemTemplate || !playerPersistentData) {
    engine::Log::Error("menu hub: the face grid lacks its cells, handler or player data");
    return;
  }
  // Earlier cells leave the grid at once, so the new ones take their sibling positions.
  for (int i = cells->childCount() - 1; i >= 0; --i) {
    // Counting down keeps the remaining child indices valid while cells are taken out of the grid.
    engine::GameObject& cell = cells->GetChild(i)->gameObject();
    // The no-face cell is set on the scene object and reused by each build, so it must survive the
    // clearing.
    if (&cell == &none->gameObject()) continue;
    cell.SetActive(false);
    cell.transform().SetParent(nullptr, false);
    engine::Object::Destroy(&cell);
  }
  none->transform().SetAsFirstSibling();
  // This reference is static and the picked one belongs to the handler, so both outlast a rebuild
  // and could still point at cells just removed.
  CustomFace_Item::unlockableItem.Reset();
  events->currentPicked.Reset();
  // The mark starts on the no-face cell and moves only when the loop meets the stored pick in a
  // used slot. A pick of 3 while slot 3 is locked leaves it here.
  events->VisualSwap(*none, -1);
  const PlayerPersistentData& store = *playerPersistentData;
  const int picked = store.pickedCustomFace();
  for (int slot = 0; slot < kFaceSlotCount; ++slot) {
    CustomFace_Item* cell = CellOf(engine::Instantiate(customFaceItemTemplate, cells));
    if (!cell) {
      engine::Log::Error("menu hub: the face cell template has no CustomFace_Item");
      return;
    }
    const SlotState state = store.CustomFaceSlotState(slot);
    // Only a used slot has a saved picture to load; the others are drawn from their state alone.
    if (state != SlotState::Used) {
      cell->SetItem(state);
      continue;
    }
    cell->SetItem(SlotState::Used, engine::Texture::LoadImageFile(CustomFaceFiles::PathOf(slot)));
    if (slot == picked) events->VisualSwap(*cell, slot);
  }
}

void Recycled_MenuUIController::OpenCustomFaceSlot(int price) {
  if (!playerPersistentData) return;
  PlayerPersistentData& store = *playerPersistentData;
  const int slot = SlotInHand();
  const SlotState state = store.CustomFaceSlotState(slot);
  // An opened slot takes another picture free; a locked one is paid for once.
  if (state == SlotState::JustBought) {
    OpenFaceGallery();
    return;
  }
  // Locked slots open strictly in order, so a later one is refused whatever the coin balance.
  if (state != SlotState::None || !OpenableSlot(store)) return;
  // Asked before anything changes: a refusal leaves the coins, the slot and the popup as they
  // were.
  if (!Seam<CoinShopDoor>::current().CheckEnoughCoin(price)) return;
  AfterOpenFaceSlot();
  if (VelmoBridge* facade = VelmoBridge::instance())
    facade->LogEvent("spend_virtual_currency", EventParameters{{"virtual_currency_name", "gold"},
                                                               {"value", price},
                                                               {"item_name", "custom_face"}});
  // Payment and the new state are stored before the gallery opens, so cancelling the picker costs
  // nothing more: the next call takes the JustBought branch above. With 300 coins and a price of
  // 200, 100 remain.
  store.SetCoin(store.Coin() - price);
  store.SetSlotState(slot, SlotState::JustBought);
  OpenFaceGallery();
}

void Recycled_MenuUIController::PressedCustomFaceSlotAds() {
  if (!playerPersistentData) return;
  const int slot = SlotInHand();
  const SlotState state = playerPersistentData->CustomFaceSlotState(slot);
  if (state == SlotState::JustBought) {
    OpenFaceGallery();
    return;
  }
  if (state != SlotState::None || !OpenableSlot(*playerPersistentData)) return;
  VelmoBridge* facade = VelmoBridge::instance();
  if (!facade) return;
  // The ad ends later, perhaps after the hub has gone with its scene, so the callback holds a Ref
  // and tests it instead of using a bare this.
  const engine::Ref<Recycled_MenuUIController> self = this;
  facade->ShowRewarded([self, slot] {
    if (!self || !self->playerPersistentData) return;
    PlayerPersistentData& store = *self->playerPersistentData;
    // The popup may have moved to another slot while the ad played.
    if (SlotInHand() != slot || store.CustomFaceSlotState(slot) != SlotState::None) return;
    self->AfterOpenFaceSlot();
    store.SetSlotState(slot, SlotState::JustBought);
    self->OpenFaceGallery();
  });
}

// Both the coin and the ad route call this just before storing JustBought. Each half runs even
// when the other object is absent.
void Recycled_MenuUIController::AfterOpenFaceSlot() {
  if (AddSlot_DataLoad* popup = AddSlot_DataLoad::Instance()) popup->Choose();
  if (CustomFace_GridItemEvent* events = customFace_GridItemEvent.get())
    events->AfterOpenFaceSlot();
}

void Recycled_MenuUIController::OpenFaceGallery() {
  PicturePicker* picker = PicturePicker::Find();
  if (!picker) {
    engine::Log::Error("menu hub: no picture picker in the scene");
    return;
  }
  const engine::Ref<FaceCropExtension> crop = faceCropExtension;
  picker->Open([crop](std::optional<std::string> path) {
    if (!path || !crop) return;  // cancelled: the slot stays opened
    FacePicture picture = FacePicture::Load(*path);
    // A refused picture shows its reason and leaves the slot JustBought, so another one can be
    // picked without paying.
    if (!picture.texture) {
      NoticePanel::Instance().Show(picture.refusal);
      return;
    }
    // The input must be set before Crop, which takes no argument. SaveCustomFaceAtCurrentSlot
    // later reads the result from croppedImageHolder.
    crop->inputImage = std::move(picture.texture);
    crop->Crop();
  });
}

void Recycled_MenuUIController::SaveCustomFaceAtCurrentSlot() {
  const FaceCropExtension* crop = faceCropExtension.get();
  const engine::RawImage* holder = crop ? crop->croppedImageHolder.get() : nullptr;
  if (!playerPersistentData || !holder || !holder->texture) return;
  const int slot = SlotInHand();
  // Only an opened slot without a face takes a picture; once saved it is Used, so a second press
  // does nothing.
  if (playerPersistentData->CustomFaceSlotState(slot) != SlotState::JustBought) return;
  // The same copy goes to the file and to the cell, so the cell does not depend on the cropper's
  // own texture.
  std::shared_ptr<engine::Texture> copy = duplicateTexture(*holder->texture);
  if (!SaveCustomFace(*copy, slot)) {
    NoticePanel::Instance().Show("The face could not be saved");
    return;
  }
  // Set only after the file is written, because ShowCustomFace loads a picture for each used slot.
  playerPersistentData->SetSlotState(slot, SlotState::Used);
  CustomFace_GridItemEvent* events = customFace_GridItemEvent.get();
  if (CustomFace_Item* cell = events ? events->GetItemBrutely(slot) : nullptr) {
    cell->SetItem(SlotState::Used, copy);
    events->OnPicked(*cell, slot);
  } else {
    // With no cell to click, the pick is stored directly and gets its mark at the next
    // ShowCustomFace.
    playerPersistentData->SetPickedCustomFace(slot);
  }
  // Reached only after a successful save; a failed write returns earlier and leaves the popup
  // open.
  if (events)
    if (UIScene* popup = events->addSlotScene.get()) PopUpEvent::Instance().OnExitClick(*popup);
}

bool Recycled_MenuUIController::SaveCustomFace(const engine::Texture& texture, int index) {
  // Turns away the -1 that SlotInHand gives without a popup, before a file path is formed from it.
  if (index < 0 || index >= kFaceSlotCount) return false;
  return CustomFaceFiles::Save(texture, index);
}

std::shared_ptr<engine::Texture> Recycled_MenuUIController::duplicateTexture(
    const engine::Texture& source) {
  return source.Clone();
}
