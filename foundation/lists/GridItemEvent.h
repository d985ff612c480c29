#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

// One handler on a list's container for the pointer events of all its cells: a press and a
// release on the same cell make a click, which the subclass dispatches. Children tagged
// "EventHolder" are containers, never cells.
class GridItemEvent : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerExitHandler {
 public:
  static constexpr const char* kEventHolderTag = "EventHolder";

  engine::Ref<engine::GameObject> holding;  // the cell pressed and not yet released
  float popUpScale = 1.1f;                  // a released cell (subclasses that animate)
  float popDownScale = 0.9f;                // a pressed cell
  std::function<void()> callback;           // run once after the next click
  engine::Ref<engine::ScrollRect> scroll;   // the container's scroll view, when it has one

  // Takes the container's scroll view.
  void Start() override;

  // A press and a release over the container.
  void OnPointerClick(engine::PointerEventData& eventData) override;
  // Sets the one-shot callback, then handles the click.
  void OnPointerClick(engine::PointerEventData& eventData, std::function<void()> afterClick);
  void OnPointerDown(engine::PointerEventData& eventData) override;
  // The pointer left the container: the held cell is released without a click.
  void OnPointerExit(engine::PointerEventData& eventData) override;

 protected:
  // A click on `clicked`; returns whether it was handled.
  virtual bool ClickAction(engine::PointerEventData& eventData, engine::GameObject& clicked) = 0;
  // The held cell is released.
  virtual void UpAction() = 0;
  // A cell is pressed (it is `holding` now).
  virtual void DownAction() = 0;
  virtual void DragEndAction(engine::PointerEventData& /*eventData*/) {}
  virtual void DragStartAction(engine::PointerEventData& /*eventData*/) {}

 private:
  void ReleaseHeld();
};
