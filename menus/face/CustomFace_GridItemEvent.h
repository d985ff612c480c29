#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/lists/GridItemEvent.h"
#include "foundation/screens/UIScene.h"

class AddSlot_DataLoad;
class CustomFace_Item;

// The click handler of the custom-face grid: the no-face cell (child 0) and the slot cells
// (slot i is child i + 1). A tap picks a face, or opens the slot popup on a locked or opened
// slot; the chosen cell carries the marks and shows its face on the screen's doll.
class CustomFace_GridItemEvent : public GridItemEvent {
 public:
  // Set on the scene object.
  engine::Ref<engine::Transform> grid;
  engine::Ref<UIScene> addSlotScene;
  engine::Ref<AddSlot_DataLoad> dataLoad;
  engine::Ref<engine::Image> fakeDollImage;
  engine::Ref<CustomFace_Item> currentPicked;

  // Stores `index` as the chosen face (-1: none), then marks the cell.
  void OnPicked(CustomFace_Item& pickedItem, int index);
  // Marks `pickedItem` as the chosen cell (the pick is not stored).
  void VisualSwap(CustomFace_Item& pickedItem, int index);
  // The openable cell of the slot in hand becomes opened and the next cell openable.
  void AfterOpenFaceSlot();
  // The cell of slot `itemIndexExceptNone`, or null.
  CustomFace_Item* GetItemBrutely(int itemIndexExceptNone) const;

  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;

 protected:
  void UpAction() override;
  void DownAction() override;
};
