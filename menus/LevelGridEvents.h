#pragma once

#include "engine/core/Ref.h"
#include "foundation/lists/GridItemEvent.h"
#include "foundation/lists/LevelCardClicks.h"

// Click handlers of the level grid: "FirstItem" runs the main tap of the level card that
// holds the tapped object, "SecondItem" its video button, any other tag nothing; press and
// release do nothing. The four kinds are interchangeable; `Instance` is never set.
template <class Kind>
class LevelGridEvent : public GridItemEvent {
 public:
  inline static engine::Ref<Kind> Instance;

 protected:
  bool ClickAction(engine::PointerEventData& /*eventData*/, engine::GameObject& clicked) override {
    return LevelCardClicks::RouteTap(clicked);
  }
  void UpAction() override {}
  void DownAction() override {}
};

class ChooseMapEvent final : public LevelGridEvent<ChooseMapEvent> {};
class ChooseMap_GridItemEvent final : public LevelGridEvent<ChooseMap_GridItemEvent> {};
class SelectMapEvent final : public LevelGridEvent<SelectMapEvent> {};
class SelectMapItemEvent final : public LevelGridEvent<SelectMapItemEvent> {};
