#pragma once

#include <cstddef>
#include <glm/glm.hpp>

// The bounds every map keeps to, whether it is edited or read from a file. Units: game units
// and degrees.
namespace map_limits {

// Half the map box around the origin: the thumbnail's probes stand on its sides.
inline constexpr glm::vec2 kHalfBox{1000.0f, 750.0f};
// A scale axis of a placed object's root.
inline constexpr float kMinScale = 0.1f;
inline constexpr float kMaxScale = 500.0f;
// Placed objects in one map.
inline constexpr std::size_t kMaxObjects = 1000;
// The spin speed of saws and motors, degrees per second either way.
inline constexpr float kMaxAngularSpeed = 10000.0f;
// A map file read from the folder.
inline constexpr std::size_t kMaxFileBytes = 1u << 20;
// A thumbnail read for the list, pixels a side.
inline constexpr int kMaxThumbnailSide = 2048;

}  // namespace map_limits
