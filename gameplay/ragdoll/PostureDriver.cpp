/*
 * Reads the doll's surroundings each physics step and turns them into spring targets for its
 * hinges. Step gathers the facts, and Apply writes the springs only when the chosen posture
 * differs from the current one. The falling posture is the exception: Apply just starts its cycle,
 * and Animate then rewrites the targets every frame until another posture clears flyingDown.
 */
#include "gameplay/ragdoll/PostureDriver.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/props/Ground.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/ragdoll/DollPosture.h"
#include "gameplay/vehicles/VehiclePart.h"

namespace {

constexpr float kVehicleRadius = 5.0f;  // a vehicle part this near the hip keeps the doll on
constexpr float kGroundRadius = 3.2f;   // ground this near the head's heading counts

// Needs a non-null hip, which Step has checked. A collider counts when its object or the direct
// parent carries a VehiclePart; higher ancestors are not looked at.
bool NearVehicle(const Doll& doll) {
  const engine::Transform& at = doll.hip->transform();
  for (const engine::Collider* collider :
       engine::Physics::OverlapCircle(at.position(), kVehicleRadius)) {
    const engine::GameObject& object = collider->gameObject();
    if (object.GetComponent<VehiclePart>()) return true;
    if (object.parent() && object.parent()->GetComponent<VehiclePart>()) return true;
  }
  return false;
}

bool GroundAhead(const Doll& doll) {
  const DollPart* head = doll.getPart("Head");
  const engine::Rigidbody* hipBody = doll.hip->rigidbody.get();
  if (!head || !hipBody) return false;
  // The point the head reaches in half a second at the hip's velocity: falling at 10 units per
  // second, the search centres 5 units below the head.
  const glm::vec3 heading = head->transform().position() + hipBody->velocity() * 0.5f;
  for (const engine::Collider* collider : engine::Physics::OverlapCircle(heading, kGroundRadius))
    if (collider->gameObject().GetComponent<Ground>()) return true;
  return false;
}

}  // namespace

void PostureDriver::Step(Doll& doll) {
  const engine::Rigidbody* hipBody = doll.hip ? doll.hip->rigidbody.get() : nullptr;
  if (!hipBody) return;
  bool near = false;
  if (doll.onVehicle) {
    near = NearVehicle(doll);
    // One way: Step never sets onVehicle again, so a doll that has left is not put back by passing
    // near a vehicle.
    if (!near) doll.onVehicle = false;
  }
  PostureFacts facts;
  facts.headBrokenOrCoreTorn =
      doll.IsBroken("Head") || doll.IsTorn("Head") || doll.IsTorn("Chest") || doll.IsTorn("Spine");
  facts.nearVehicle = near;
  facts.hasHolderJoints = !doll.holders.holderJoints.empty();
  // In these cases the ground query is skipped and groundAhead stays false, so ChoosePosture must
  // settle them without it.
  const bool decided = facts.headBrokenOrCoreTorn || (facts.nearVehicle && facts.hasHolderJoints);
  facts.grounded = doll.isGrounded;
  facts.groundAhead = !decided && !doll.isGrounded && GroundAhead(doll);
  facts.hipSpeed = glm::length(hipBody->velocity());
  facts.relaxVelocity = relaxVelocity;
  facts.hipUpwardSpeed = hipBody->velocity().y;
  const DOLL_SIMULATE_STATE next = ChoosePosture(facts);
  if (next != state) Apply(doll, next);
}

void PostureDriver::Apply(const Doll& doll, DOLL_SIMULATE_STATE posture) {
  state = posture;
  flyingDown = false;
  for (const auto& [name, ref] : doll.parts) {
    const DollPart* part = ref.get();
    if (!part) continue;
    switch (posture) {
      case DOLL_SIMULATE_STATE::ON_VEHICLE:
        // Holds the limb at the angle it has at the moment of the change, with twice the usual
        // spring.
        part->SetSpring(springForce * 2.0f, 0.0f, part->HingeAngle());
        break;
      case DOLL_SIMULATE_STATE::RELAX:
        part->SetSpring(springForce * 0.75f, 0.0f, 0.0f);
        break;
      case DOLL_SIMULATE_STATE::GROUND_DEFEND:
      case DOLL_SIMULATE_STATE::FLY_UP:
        // A part without a target keeps the spring of the posture before.
        if (const auto target = PostureTarget(posture, name))
          part->SetSpring(springForce, 0.0f, *target);
        break;
      case DOLL_SIMULATE_STATE::FLY_DOWN:
        break;
    }
  }
  if (posture == DOLL_SIMULATE_STATE::FLY_DOWN) {
    flyingDown = true;
    flyDownPhase = 0.0f;
  }
}

void PostureDriver::Animate(const Doll& doll) {
  if (!flyingDown) return;
  flyDownPhase += engine::Time::deltaTime();
  // The overshoot is dropped, so each cycle starts at exactly 0; with a phase time of 1, the first
  // half lasts until 0.5.
  if (flyDownPhase > flyDownPhaseTime) flyDownPhase = 0.0f;
  const bool firstHalf = flyDownPhase < flyDownPhaseTime * 0.5f;
  for (const auto& [name, ref] : doll.parts)
    if (const DollPart* part = ref.get())
      if (const auto target = FlyDownTarget(name, firstHalf))
        part->SetSpring(springForce, 0.0f, *target);
}
