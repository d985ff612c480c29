#pragma once

#include <glm/glm.hpp>

namespace engine {

// Implemented by a component that moves its object in fixed steps (a rigid body), so that
// drawing can place the object between the last two steps: motion then looks smooth when
// frames and steps do not line up (slow motion, 0.02 s steps at 60 frames per second).
// Renderers on the object or below it ask the nearest one up their hierarchy.
class InterpolatedPose {
 public:
  virtual ~InterpolatedPose() = default;
  // The world x-y position and z angle (degrees) `alpha` (0 to 1) of the way from the pose
  // after the previous fixed step to the pose after the last one. False to draw the transform
  // as it stands (not simulated, just teleported, ...).
  virtual bool GetInterpolatedPose(float alpha, glm::vec2& position, float& angleZ) const = 0;
};

}  // namespace engine
