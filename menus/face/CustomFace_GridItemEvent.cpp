/*
 * Turns taps on the custom-face grid into a stored pick, moved marks or the slot popup.
 * ClickAction takes the slot's state from the save: the no-face cell and used slots go through
 * OnPicked to VisualSwap, while the other states load the popup with the slot and open its scene.
 * AfterOpenFaceSlot later moves the open offer on to the next cell, through the static reference
 * that CustomFace_Item::SetItem fills.
 */
#include "menus/face/CustomFace_GridItemEvent.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/PopUpEvent.h"
#include "menus/face/AddSlot_DataLoad.h"
#include "menus/face/CustomFace_Item.h"

namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CustomFace_GridItemEvent::OnPicked(CustomFace_Item& pickedItem, int index) {
  if (PlayerPersistentData* store = PlayerPersistentData::instance())
    store->SetPickedCustomFace(index);
  VisualSwap(pickedItem, index);
}

void CustomFace_GridItemEvent::VisualSwap(CustomFace_Item& pickedItem, int index) {
  // Another tap on the marked cell ends here, after OnPicked has stored the index again.
  if (currentPicked.get() == &pickedItem) return;
  if (CustomFace_Item* old = currentPicked.get()) {
    SetShown(old->CheckedIcon(), false);
    SetShown(old->Selected(), false);
  }
  SetShown(pickedItem.CheckedIcon(), true);
  SetShown(pickedItem.Selected(), true);
  currentPicked = pickedItem;
  if (engine::Image* doll = fakeDollImage.get()) {
    // The no-face cell, or a used slot whose file could not be read, hides the doll's image.
    if (pickedItem.HasFace()) {
      doll->sprite = pickedItem.Image()->sprite;
      doll->SetEnabled(true);
    } else {
      doll->SetEnabled(false);
    }
  }
  if (GameData* data = GameData::instance()) data->customFaceIndex = index;
}

void CustomFace_GridItemEvent::AfterOpenFaceSlot() {
  CustomFace_Item* openable = CustomFace_Item::unlockableItem.get();
  const AddSlot_DataLoad* popup = dataLoad.get();
  if (!openable || !popup) return;
  const int position = openable->transform().GetSiblingIndex();
  // The popup counts slots and the grid counts children: slot 2 must be child 3. A popup on
  // another slot changes nothing.
  if (position != popup->index + 1) return;
  openable->SetItem(SlotState::JustBought);
  // This must come before the next cell's SetItem, which claims the offer only while the reference
  // is empty and would otherwise show a lock.
  CustomFace_Item::unlockableItem.Reset();
  if (CustomFace_Item* next = GetItemBrutely(popup->index + 1)) next->SetItem(SlotState::None);
}

CustomFace_Item* CustomFace_GridItemEvent::GetItemBrutely(int itemIndexExceptNone) const {
  const engine::Transform* cells = grid.get();
  // With 5 children the slots are 0 to 3; slot 4 would need child 5 and gives null.
  if (!cells || itemIndexExceptNone < 0 || itemIndexExceptNone + 1 >= cells->childCount())
    return nullptr;
  return cells->GetChild(itemIndexExceptNone + 1)->gameObject().GetComponent<CustomFace_Item>();
}

bool CustomFace_GridItemEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                           engine::GameObject& clicked) {
  CustomFace_Item* cell = clicked.GetComponentInParent<CustomFace_Item>();
  if (!cell) return false;
  const int position = cell->transform().GetSiblingIndex();
  if (position == 0) {
    OnPicked(*cell, -1);
    return false;
  }
  const int slot = position - 1;
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  // Without a store every slot counts as None.
  const SlotState state = store ? store->CustomFaceSlotState(slot) : SlotState::None;
  AddSlot_DataLoad* popup = dataLoad.get();
  switch (state) {
    case SlotState::None:
    case SlotState::JustBought:
      if (!popup) return true;
      if (state == SlotState::None) {
        popup->NewSlot(slot);
      } else {
        popup->Choose(slot);
      }
      if (UIScene* scene = addSlotScene.get()) PopUpEvent::Instance().OnOpenClick(*scene);
      break;
    case SlotState::Used:
      OnPicked(*cell, slot);
      break;
  }
  return true;
}

void CustomFace_GridItemEvent::DownAction() {
  if (engine::GameObject* held = holding.get())
    held->transform().SetLocalScale(glm::vec3(popDownScale, popDownScale, 1.0f));
}

void CustomFace_GridItemEvent::UpAction() {
  if (engine::GameObject* held = holding.get()) held->transform().SetLocalScale(glm::vec3(1.0f));
}
