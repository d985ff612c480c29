/*
 * Scales the turn by the frame time, so its speed does not depend on the frame rate.
 */
#include "foundation/widgets/RotateEffect_2.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateEffect_2::Update() {
  transform().Rotate({0.0f, 0.0f, rotatespeed * engine::Time::deltaTime()});
}
