/*
 * Drives one popup through three modes, each pairing a message key with one of three button lists.
 * The calls that take a slot store it in `index` and turn the image off before entering their
 * mode. AfterChange leaves both as they are.
 */
#include "menus/face/AddSlot_DataLoad.h"

#include "engine/core/Find.h"

namespace {

engine::Ref<AddSlot_DataLoad> remembered;

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool shown) {
  for (const auto& object : list)
    if (object) object->SetActive(shown);
}

}  // namespace

AddSlot_DataLoad* AddSlot_DataLoad::Instance() {
  // Once the remembered popup is gone the Ref is empty, and the search below runs again.
  if (AddSlot_DataLoad* popup = remembered.get()) return popup;
  AddSlot_DataLoad* found = engine::FindObjectOfType<AddSlot_DataLoad>(true);
  remembered = found;
  return found;
}

void AddSlot_DataLoad::Awake() {
  // The latest popup to wake replaces the one remembered.
  remembered = *this;
}

void AddSlot_DataLoad::NewSlot(int slot) {
  index = slot;
  if (image) image->SetEnabled(false);
  NewSlot();
}

void AddSlot_DataLoad::Choose(int slot) {
  index = slot;
  if (image) image->SetEnabled(false);
  Choose();
}

void AddSlot_DataLoad::NewSlot() {
  ShowMessage(des1);
  ButtonShow(true, false, false);
}

void AddSlot_DataLoad::AfterChange() {
  ShowMessage(des2);
  ButtonShow(false, true, false);
}

void AddSlot_DataLoad::Choose() {
  ShowMessage(des3);
  ButtonShow(false, false, true);
}

void AddSlot_DataLoad::ButtonShow(bool first, bool second, bool third) {
  ShowAll(buttonList1, first);
  ShowAll(buttonList2, second);
  ShowAll(buttonList3, third);
}

void AddSlot_DataLoad::ShowMessage(const std::string& key) {
  if (engine::Text* message = text.get()) message->localizationKey = key;
}
