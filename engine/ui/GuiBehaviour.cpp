/*
 * Hands the component's id to the UI system on waking.
 */
#include "engine/ui/GuiBehaviour.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void GuiBehaviour::Awake() {
  UiSystem::Ensure().AddGui(id());
}

}  // namespace engine
