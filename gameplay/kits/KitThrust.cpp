/*
 * Pushes a body upwards once per fixed step until the duration is used up.
 */
#include "gameplay/kits/KitThrust.h"

#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

engine::Routine KitThrust(engine::Ref<engine::Rigidbody> body, float duration, float force) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    // Fetched again after every wait, because the body may have been destroyed in between. A
    // duration of 0 or less never gets here.
    engine::Rigidbody* b = body.get();
    if (!b) co_return;
    b->AddForce(glm::vec3(0.0f, 1.0f, 0.0f) * force * engine::Time::timeScale());
    elapsed += engine::Time::deltaTime();
    co_await engine::WaitForFixedUpdate{};
  }
}
