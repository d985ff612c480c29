#pragma once

#include <algorithm>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSource.h"

namespace engine {

// What lies under a screen point for the pointer: a canvas object, or something that takes
// the pointer without an object (an immediate-mode button, the empty part of a modal layer).
struct UiHit {
  GameObject* object = nullptr;
  bool blocked = false;  // taken by something that is not a canvas object
  bool gui = false;      // an immediate-mode button
};

// Turns the pointers into events for the canvas: the topmost raycast target under a pointer
// is hit; press, release, click, enter, exit and the drags go to the first of it and its
// ancestors that handles each. A click needs the press and the release on the same handler;
// a drag that another handler takes over cancels the click. At most one drag event per
// pointer and frame. The wheel scrolls the first scroll handler under the mouse; while a
// wheel pinch is asked for, a wheel that none takes becomes the pinch. The UI system runs it
// once a frame, after Update.
class EventSystem {
 public:
  using Raycaster = std::function<UiHit(glm::vec2)>;
  // A finished press on an immediate-mode button: where it went down and came up.
  struct GuiClick {
    glm::vec2 press;
    glm::vec2 release;
  };

  explicit EventSystem(Raycaster raycaster);

  // The current engine's event system (the UI system is added on first use).
  static EventSystem& current();

  // Pixels a pointer moves from its press before a drag begins.
  float pixelDragThreshold = 10.0f;

  // Replaces where pointers come from (null: back to Input's touches).
  void SetPointerSource(std::unique_ptr<PointerSource> source);
  PointerSource& pointerSource() { return *source_; }

  // The object under a screen point, or null.
  GameObject* RaycastObject(glm::vec2 screenPoint) const { return raycaster_(screenPoint).object; }
  // Whether a pointer (any, for -1) is down over a canvas object or a button.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);

  // Views that zoom with a pinch ask for the wheel to pinch while they are open (WheelPinch
  // counts them); with none, the wheel only scrolls.
  void AddWheelPinchRequest() { ++wheelPinchRequests_; }
  void RemoveWheelPinchRequest() { wheelPinchRequests_ = std::max(0, wheelPinchRequests_ - 1); }
  bool wheelPinches() const { return wheelPinchRequests_ > 0; }

  // Polls the pointers and sends this frame's events.
  void Process();
  // Presses on immediate-mode buttons finished this frame.
  const std::vector<GuiClick>& guiClicks() const { return guiClicks_; }
  // Ends every pointer (presses released without clicks, drags ended), e.g. on focus loss.
  // Called from an event handler, it takes effect once this frame's events are sent.
  void CancelAll();

 private:
  struct Pointer {
    PointerEventData data;
    bool guiPress = false;
  };
  void Begin(Pointer& p, const UiHit& hit);
  void Drag(Pointer& p);
  void End(Pointer& p, const UiHit& hit, bool canceled);
  void Hover(PointerEventData& data, GameObject* target);
  void ExitAll(PointerEventData& data);
  void Scroll(const ScrollSample& sample);

  Raycaster raycaster_;
  std::unique_ptr<PointerSource> source_;
  std::map<int, Pointer> pointers_;
  std::vector<GuiClick> guiClicks_;
  Ref<GameObject> selected_;
  bool processing_ = false;
  bool cancelPending_ = false;
  int wheelPinchRequests_ = 0;
};

}  // namespace engine
