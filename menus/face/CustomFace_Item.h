#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/lists/GridItem.h"
#include "foundation/save/codec/FaceSlotText.h"

namespace engine {
class Texture;
}

// One cell of the custom-face grid: a face, its lock, its plus or its open offer, and the
// marks of the chosen face.
class CustomFace_Item : public GridItem {
 public:
  static constexpr float kFaceBox = 160.0f;  // a face fits this square

  // The cell that can be opened next (the first locked cell of the latest build), or none.
  static engine::Ref<CustomFace_Item> unlockableItem;

  // Set on the cell.
  engine::Ref<engine::Image> eventHolder;  // the touch target
  engine::Ref<engine::Image> image;        // the face
  engine::Ref<engine::GameObject> checkedIcon, selected;
  engine::Ref<engine::GameObject> addLock, plus, unlock;
  engine::Ref<engine::GameObject> missing;  // shown for a used slot whose file is unreadable

  engine::GameObject* CheckedIcon() const { return checkedIcon.get(); }
  engine::GameObject* Selected() const { return selected.get(); }
  engine::Image* Image() const { return image.get(); }

  // Shows the cell in `state`; a used slot shows `texture` fitted to kFaceBox, or the
  // placeholder without one.
  void SetItem(SlotState state, std::shared_ptr<engine::Texture> texture = nullptr);
  // The scale that fits a picture of `width` x `height` in kFaceBox.
  static float FitScale(int width, int height);
  // Whether the cell shows a face (a used slot with a readable file).
  bool HasFace() const;
};
