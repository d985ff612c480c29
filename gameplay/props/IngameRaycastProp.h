#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Picks a prop slot under the last touch: the first slot the ray finds has Choose called.
class IngameRaycastProp : public engine::Component {
 public:
  std::uint32_t propPlacerMask = 0xFFFFFFFFu;  // layers of the slot colliders

  // Casts from the last touch's world point (main camera, depth 0) along this object's
  // forward axis, 100 units, against propPlacerMask.
  void InteractScreen() const;
};
