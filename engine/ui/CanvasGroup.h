#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades, disables or lets the pointer through a whole subtree. Groups multiply down the
// hierarchy unless one ignores its parents.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool interactable = true;    // false: the widgets below take no input
  bool blocksRaycasts = true;  // false: the pointer passes through the subtree
  bool ignoreParentGroups = false;

  // Whether the groups above `object` (itself included) let its widgets take input.
  static bool GroupsAllowInteraction(const GameObject& object);

 private:
  float alpha_ = 1.0f;
};

}  // namespace engine
