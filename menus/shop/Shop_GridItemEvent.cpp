/*
 * Runs a cell's offer when its tagged part is tapped, and shrinks the cell in holding while it is
 * pressed.
 */
#include "menus/shop/Shop_GridItemEvent.h"

#include "foundation/feedback/AudioManager.h"
#include "menus/shop/ShopPurchaseItem.h"

bool Shop_GridItemEvent::ClickAction(engine::PointerEventData& /*eventData*/,
                                     engine::GameObject& clicked) {
  // A tap elsewhere plays no sound and runs no offer, but returns true all the same.
  if (!clicked.CompareTag("SecondItem")) return true;
  AudioManager& audio = AudioManager::Instance();
  audio.PlayAudioEffect(audio.btn_Click, 1.0f);
  if (ShopPurchaseItem* offer = clicked.GetComponentInParent<ShopPurchaseItem>()) offer->ClickAds();
  return true;
}

void Shop_GridItemEvent::DownAction() {
  // The list's own object is left out, so holding the list itself does not shrink it.
  if (engine::GameObject* held = holding.get(); held && held != &gameObject())
    held->transform().SetLocalScale(glm::vec3(popDownScale));
}

void Shop_GridItemEvent::UpAction() {
  if (engine::GameObject* held = holding.get()) held->transform().SetLocalScale(glm::vec3(1.0f));
}
