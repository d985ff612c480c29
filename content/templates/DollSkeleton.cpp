#include "content/templates/DollSkeleton.h"

glm::vec2 BoneRestPosition(int index) {
  glm::vec2 position(0.0f);
  for (int i = index; i >= 0; i = kDollSkeleton[static_cast<std::size_t>(i)].parent)
    position += kDollSkeleton[static_cast<std::size_t>(i)].joint;
  return position;
}
