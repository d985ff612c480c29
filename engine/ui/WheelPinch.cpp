/*
 * Holds at most one wheel-pinch request per component: `counted_` pairs each add with one remove,
 * even on repeated calls.
 */
#include "engine/ui/WheelPinch.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void WheelPinch::OnEnable() {
  if (counted_) return;
  EventSystem::current().AddWheelPinchRequest();
  counted_ = true;
}

void WheelPinch::OnDisable() {
  if (!counted_) return;
  EventSystem::current().RemoveWheelPinchRequest();
  counted_ = false;
}

}  // namespace engine
