#pragma once

#include "engine/core/Ref.h"
#include "foundation/lists/GridItemEvent.h"
#include "foundation/screens/UIScene.h"

class Recycled_MenuUIController;

// Clicks on the achievements list: "FirstItem" (a cell's claim button) opens the reward popup
// for that cell's prize, "FirstBtnAchi" (its go-to button) leaves the list for the level
// list. A pressed cell part shrinks to popDownScale until released.
class Achievement_GridItemEvent : public GridItemEvent {
 public:
  // The first one to wake.
  inline static engine::Ref<Achievement_GridItemEvent> Instance;

  // Set on the list.
  engine::Ref<UIScene> claimPopUp;    // the reward popup
  engine::Ref<UIScene> InfoMap;       // the level list screen
  engine::Ref<UIScene> MissionScene;  // the achievements screen itself
  engine::Ref<Recycled_MenuUIController> menuUIController;

  void Awake() override;

 protected:
  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;
  void UpAction() override;
  void DownAction() override;
};
