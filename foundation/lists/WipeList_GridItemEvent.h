#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/lists/GridItemEvent.h"
#include "foundation/lists/ListPager.h"

// A paged list of level cards: a quick horizontal drag turns one page, anything else
// settles on the nearest page. "FirstItem" and "SecondItem" cells are the two taps of the
// level card that holds them.
class WipeList_GridItemEvent : public GridItemEvent,
                               public engine::IDragHandler,
                               public engine::IPointerUpHandler {
 public:
  // Set on the list: the drag speeds (pixels per drag event) that turn a page.
  float minValueToSwipe = 50.0f;
  float maxValueToSwipe = 1000.0f;
  // The list's pager: a component that implements ListPager.
  engine::Ref<engine::Component> scrollEvent;
  float maxDuration = 0.5f;    // page-turn seconds for a drag of length 0
  float durationScale = 0.0f;  // how much a longer drag shortens the turn

  float initPos = 0.0f;    // pointer x when the drag started
  float timeDelta = 0.0f;  // drag events since then

  ListPager* ScrollEvent() const { return dynamic_cast<ListPager*>(scrollEvent.get()); }

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) override;
  void UpAction() override;
  void DownAction() override;
  void DragEndAction(engine::PointerEventData& eventData) override;
  void DragStartAction(engine::PointerEventData& eventData) override;
};
