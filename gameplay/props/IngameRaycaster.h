#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/RaycastHit.h"

// Picks a prop slot under a pointer click on the canvas.
class IngameRaycaster : public engine::Component {
 public:
  std::uint32_t layerMask = 0xFFFFFFFFu;
  std::optional<engine::RaycastHit> hit;  // the last ray hit
  // Raised on a hit, for the coin shop's open button.
  static engine::Event<>& onSlotHit();

  // A pointer click at `screenPosition` (pixels from the lower left): a ray from the main
  // camera, unlimited, against layerMask; on a hit the shop button shows and the slot of the
  // hit collider is chosen.
  void OnPointerClick(const glm::vec2& screenPosition);
};
