/*
 * Derives standing positions and collider sizes from the skeleton table.
 */
#include "content/templates/DollSkeleton.h"

#include <algorithm>

#include "engine/physics/PhysicsUnits.h"

glm::vec2 BoneRestPosition(int index) {
  glm::vec2 position(0.0f);
  // Sums joints up to the root, whose parent -1 ends the loop: the head's height is 0.7 + 0.55 +
  // 0.3 + 1.95 = 3.5.
  for (int i = index; i >= 0; i = kDollSkeleton[static_cast<std::size_t>(i)].parent)
    position += kDollSkeleton[static_cast<std::size_t>(i)].joint;
  return position;
}

glm::vec2 BoneColliderSize(const DollBone& bone, float widthScale) {
  const float width = std::max(bone.size.x * widthScale, engine::kMinimumThickness);
  if (bone.shape == BoneShape::Circle) return {width, width};
  return {width, std::max(bone.size.y, engine::kMinimumThickness)};
}
