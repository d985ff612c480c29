#pragma once

#include "engine/core/Ref.h"
#include "foundation/lists/GridItemEvent.h"
#include "gameplay/screens/Recycled_PowerBar.h"

// The power bar's launch button as a list item: the press starts the swing, a release over
// the button launches, and a release after the pointer slid off empties the bar.
class PowerBarEvent : public GridItemEvent {
 public:
  engine::Ref<Recycled_PowerBar> power;
  bool wasClicked = false;

  PowerBarEvent();

 protected:
  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;
  void UpAction() override;
  void DownAction() override;
};
