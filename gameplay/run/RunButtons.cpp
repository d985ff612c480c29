/*
 * Resolves a button's Ref and switches the object's active state.
 */
#include "gameplay/run/RunButtons.h"

#include "engine/core/GameObject.h"

void RunButtons::Show(const engine::Ref<engine::GameObject>& button, bool shown) {
  if (engine::GameObject* o = button.get()) o->SetActive(shown);
}
