#include "gameplay/ragdoll/DollHolders.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/vehicles/Vehicle.h"

namespace {

constexpr float kHolderRadius = 3.0f;

}  // namespace

void DollHolders::Make(const Vehicle& vehicle) {
  for (const auto& ref : Holders) {
    engine::Transform* holder = ref.get();
    engine::Transform* owner = holder ? holder->parent() : nullptr;
    if (!owner) continue;
    engine::Rigidbody* held = nullptr;
    for (engine::Collider* collider :
         engine::Physics::OverlapCircle(holder->position(), kHolderRadius)) {
      if (collider->gameObject().GetComponent<DollPart>()) continue;
      held = collider->attachedRigidbody();
      break;
    }
    if (!held) continue;
    engine::JointDef def;
    def.connectedBody = held;
    def.anchor = holder->localPosition();
    def.breakForce = holderBreakForce * vehicle.holdMultiple;
    def.breakTorque = holderBreakForce * vehicle.holdMultiple;
    holderJoints.emplace_back(owner->gameObject().AddComponent<engine::FixedJoint>(def));
  }
}

void DollHolders::Release() const {
  for (const auto& joint : holderJoints)
    if (engine::Joint* j = joint.get()) engine::Object::Destroy(j);
}

bool DollHolders::Holding() const {
  for (const auto& joint : holderJoints)
    if (const engine::Joint* j = joint.get(); j && !j->pendingDestroy()) return true;
  return false;
}
