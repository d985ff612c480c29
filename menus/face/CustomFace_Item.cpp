/*
 * Draws one grid cell by switching its lock, plus, offer and face parts to match a slot state. The
 * cells share unlockableItem, so the order of SetItem calls decides which None cell carries the
 * offer.
 */
#include "menus/face/CustomFace_Item.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

engine::Ref<CustomFace_Item> CustomFace_Item::unlockableItem;

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

float CustomFace_Item::FitScale(int width, int height) {
  // An empty picture keeps scale 1, which avoids a division by zero. A 320 x 640 picture gives
  // min(0.5, 0.25) = 0.25 and shows as 80 x 160.
  if (width < 1 || height < 1) return 1.0f;
  return std::min(kFaceBox / static_cast<float>(width), kFaceBox / static_cast<float>(height));
}

bool CustomFace_Item::HasFace() const {
  return image && image->enabled() && image->sprite != nullptr;
}

void CustomFace_Item::SetItem(SlotState state, std::shared_ptr<engine::Texture> texture) {
  Show(missing, false);
  switch (state) {
    case SlotState::None:
      // The first None cell claims the offer and takes touches; later ones show the lock and
      // ignore them. Repeating None on the claiming cell would lock it too, unless the reference
      // is reset first.
      if (!unlockableItem) {
        unlockableItem = *this;
        if (eventHolder) eventHolder->raycastTarget = true;
        Show(addLock, false);
        Show(unlock, true);
      } else {
        if (eventHolder) eventHolder->raycastTarget = false;
        Show(addLock, true);
        Show(unlock, false);
      }
      Show(plus, false);
      break;
    case SlotState::JustBought:
      if (eventHolder) eventHolder->raycastTarget = true;
      Show(addLock, false);
      Show(unlock, false);
      Show(plus, true);
      break;
    case SlotState::Used:
      if (eventHolder) eventHolder->raycastTarget = true;
      Show(addLock, false);
      Show(plus, false);
      Show(unlock, false);
      if (engine::Image* face = image.get()) {
        if (texture) {
          face->sprite = engine::Sprite::Create(texture, glm::vec2(0.0f));
          // The native size goes first because the scale below is worked out from the texture's
          // own pixels.
          face->SetNativeSize();
          const float scale = FitScale(texture->width(), texture->height());
          face->transform().SetLocalScale({scale, scale, 1.0f});
          face->SetEnabled(true);
        } else {
          face->sprite = nullptr;
          face->SetEnabled(false);
        }
      }
      Show(missing, texture == nullptr);
      break;
  }
}
