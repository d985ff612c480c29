/*
 * Computes camera positions and sizes from plain numbers, without touching the scene, so callers
 * do the smoothing and apply the results.
 */
#include "gameplay/camera/CameraFraming.h"

#include <algorithm>

namespace camera_framing {
namespace {

constexpr float kSlotMargin = 3.0f;
constexpr float kSingleSlotSize = 70.0f;
constexpr float kSingleSlotDepth = 5.0f;  // toward the viewer
constexpr float kBoxDepth = -10.0f;
constexpr float kSmallestBoxSize = 25.0f;  // a smaller box is framed at kSmallBoxSize
constexpr float kSmallBoxSize = 15.0f;

}  // namespace

float FollowSize(float originOrtho, float zoomScale, float zoom, float distance, float maxZoom) {
  // With scale 1, original size 10, zoom 0.1 and distance 5 this gives 10 × 1.5 = 15.
  const float size = zoomScale * originOrtho * (distance * zoom + 1.0f);
  // std::clamp needs its upper bound no lower than its lower one; a negative maxZoom therefore
  // counts as 0.
  return std::clamp(size, 0.0f, std::max(0.0f, maxZoom));
}

std::optional<PropFrame> FramePropSlots(std::span<const glm::vec3> slots) {
  if (slots.empty()) return std::nullopt;
  if (slots.size() == 1) {
    return PropFrame{slots.front() - glm::vec3(0.0f, 0.0f, kSingleSlotDepth), kSingleSlotSize,
                     600.0f, 300.0f};
  }
  // Both corners start at the first slot, not at the origin, which would otherwise always be
  // inside the box.
  glm::vec2 lo(slots.front());
  glm::vec2 hi(slots.front());
  for (const glm::vec3& slot : slots) {
    lo = glm::min(lo, glm::vec2(slot));
    hi = glm::max(hi, glm::vec2(slot));
  }
  lo -= glm::vec2(kSlotMargin);
  hi += glm::vec2(kSlotMargin);
  const float w = hi.x - lo.x;
  const float h = hi.y - lo.y;
  // Slots at (0, 0) and (40, 10) make a 46 × 16 box with margins, so the size is 46 × 0.75 × 1.2 =
  // 41.4.
  float size = (w > h ? w * 0.75f : h * 1.2f) * 1.2f;
  // Slots at (0, 0) and (10, 4) give 16 × 0.75 × 1.2 = 14.4, which becomes 15; so does a result of
  // 24.
  if (size < kSmallestBoxSize) size = kSmallBoxSize;
  // The depth is fixed here; the slots' own z values play no part.
  return PropFrame{glm::vec3((lo + hi) * 0.5f, kBoxDepth), size, 700.0f, 400.0f};
}

}  // namespace camera_framing
