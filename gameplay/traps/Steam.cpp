/*
 * Pushes bodies along the vent's up axis for as long as they stay in its trigger.
 */
#include "gameplay/traps/Steam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void Steam::OnTriggerStay(engine::Collider& other) {
  // Looks for the body on the collider's own object.
  if (auto* body = other.gameObject().GetComponent<engine::Rigidbody>())
    body->AddForce(transform().up() * (windForce * engine::Time::timeScale()),
                   engine::ForceMode::Acceleration);
}
