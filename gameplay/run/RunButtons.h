#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

// The run's buttons that the controller shows and hides, set by the scene and the HUD.
struct RunButtons {
  engine::Ref<engine::GameObject> propsButton;   // shown when the level has prop slots
  engine::Ref<engine::GameObject> useKitButton;  // shown in flight while the kit has uses left
  engine::Ref<engine::GameObject> ejectButton;   // shown in flight with a vehicle
  engine::Ref<engine::GameObject> resetBtn;      // shown in flight after a first finished run
  engine::Ref<engine::GameObject> UIs;           // the group shown again at the end

  // Shows or hides one of them; nothing when it is not set.
  static void Show(const engine::Ref<engine::GameObject>& button, bool shown);
};
