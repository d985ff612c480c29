/*
 * Holds a clamped alpha and decides whether input is allowed by walking from an object up through
 * its ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (!group || !group->enabled() || group->pendingDestroy()) continue;
      if (!group->interactable) return false;
      // Ends the walk, so groups further up can't forbid input; this group's own `interactable`
      // was tested first.
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace engine
