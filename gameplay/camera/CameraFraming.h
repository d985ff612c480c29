#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>

// The run camera's targets, as functions of positions and sizes (world units).
namespace camera_framing {

// The follow view's orthographic size with the doll `distance` units away in the x-y plane:
// zoomScale × originOrtho × (distance × zoom + 1), kept within 0 to maxZoom.
float FollowSize(float originOrtho, float zoomScale, float zoom, float distance, float maxZoom);

// Where the prop view heads and how fast it may get there.
struct PropFrame {
  glm::vec3 position{0.0f};
  float size = 0.0f;                // orthographic size
  float positionSpeedLimit = 0.0f;  // units per second
  float sizeSpeedLimit = 0.0f;      // size units per second
};

// The frame of the prop slots at `slots`: one slot is looked at from 5 units nearer the viewer
// at size 70; several are framed by their box widened by 3 on each side. None without slots.
std::optional<PropFrame> FramePropSlots(std::span<const glm::vec3> slots);

}  // namespace camera_framing
