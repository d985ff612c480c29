/*
 * Schedules the destruction of the whole object, not just this component.
 */
#include "foundation/widgets/AutoDestroy.h"

#include "engine/core/GameObject.h"

void AutoDestroy::Start() {
  engine::Object::Destroy(&gameObject(), timeDestroy);
}
