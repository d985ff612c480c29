/*
 * Reads the body anew at each step, so losing it stops the push, not the timer; force 1000 at 0.02
 * s gives (20, 20, 0).
 */
#include "gameplay/vehicles/PushRoutine.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

engine::Routine PushRightAndUp(engine::Ref<engine::Rigidbody> body, float force, float seconds) {
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    const float dt = engine::Time::deltaTime();
    if (engine::Rigidbody* b = body.get())
      b->AddForce(glm::vec3(1.0f, 1.0f, 0.0f) * force * dt, engine::ForceMode::Force);
    elapsed += dt;
    co_await engine::WaitForFixedUpdate{};
  }
}
