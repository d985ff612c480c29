/*
 * Takes a kit from carried to simulated: Attach makes it a child of a doll part, StartSimulate
 * trades that parenting for a fixed joint, and Detach removes the joint. Both of the first two
 * look the part up by partToAttach, so the name must not change between them.
 */
#include "gameplay/kits/Kit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"

void Kit::Awake() {
  rigidbody = gameObject().GetComponent<engine::Rigidbody>();
}

void Kit::Attach(Doll& doll) {
  DollPart* part = doll.getPart(partToAttach);
  if (!part) {
    engine::Log::Warning("Kit '{}': the doll has no part '{}'", gameObject().name(), partToAttach);
    return;
  }
  transform().SetParent(&part->transform(), false);
  // Multiplies the present scale, so 0.5 becomes 1 and a second Attach would make it 2.
  transform().SetLocalScale(transform().localScale() * 2.0f);
  transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform().SetLocalPosition(localAttachPosition);
  // Carried, not worn: the doll's own parts pass through it.
  for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>(true))
    doll.IgnoreCollider(*collider);
}

void Kit::StartSimulate(Doll& doll) {
  transform().SetParent(nullptr, true);
  DollPart* part = doll.getPart(partToAttach);
  // Without the part no joint is made, yet the kit still leaves its parent and turns dynamic.
  if (part && part->rigidbody) {
    engine::JointDef def;
    def.connectedBody = part->rigidbody;
    gameObject().AddComponent<engine::FixedJoint>(def);
  }
  // Comes after the joint is added, so the kit does not become dynamic before it is welded.
  if (engine::Rigidbody* body = rigidbody.get()) body->SetKinematic(false);
}

void Kit::Detach() {
  if (auto* joint = gameObject().GetComponent<engine::FixedJoint>()) engine::Object::Destroy(joint);
}
