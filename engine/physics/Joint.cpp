/*
 * Keeps a joint's settings and passes changes on to the world that owns the Box2D joint. Settings
 * baked into that joint go through Rebuild, which marks it dirty; break limits only need
 * NeedsChanged. Without a world, both just leave the stored value for later.
 */
#include "engine/physics/Joint.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {

Joint::Joint(const JointDef& def) : def_(def), physics_(std::make_unique<JointState>()) {}

Joint::~Joint() {
  if (physics_->world) physics_->world->RemoveJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
  def_.connectedBody = body;
  Rebuild();
}

void Joint::SetAnchor(const glm::vec3& anchor) {
  def_.anchor = anchor;
  Rebuild();
}

void Joint::SetBreakForce(float force) {
  def_.breakForce = force;
  NeedsChanged();
}

void Joint::SetBreakTorque(float torque) {
  def_.breakTorque = torque;
  NeedsChanged();
}

void Joint::SetEnableCollision(bool enable) {
  def_.enableCollision = enable;
  Rebuild();
}

glm::vec3 Joint::currentForce() const {
  const JointState& s = *physics_;
  if (!s.joint) return glm::vec3(0.0f);
  // Box2D stores impulses, so the last step's inverse length is needed to turn them into a force.
  return FromB2(s.joint->GetReactionForce(s.world->lastInvDt()), 0.0f);
}

float Joint::currentTorque() const {
  const JointState& s = *physics_;
  // Goes through the virtual BreakingTorque, so a hinge reports its torque without the motor's
  // share, matching what breakTorque is compared with.
  return s.joint ? TorqueFromB2(BreakingTorque(s.world->lastInvDt())) : 0.0f;
}

void Joint::OnEnable() {
  WorldCore::Current().AddJoint(*this);
}

void Joint::OnDisable() {
  if (physics_->world) physics_->world->RemoveJoint(*this);
}

b2Joint* Joint::box2dJoint() const {
  return physics_->joint;
}

void Joint::EnsureBuilt() const {
  if (physics_->world) physics_->world->FlushPending();
}

void Joint::Rebuild() {
  if (physics_->world) physics_->world->MarkDirty(*this);
}

void Joint::NeedsChanged() const {
  if (physics_->world) physics_->world->JointNeedsChanged();
}

float Joint::BreakingTorque(float invDt) const {
  // Box2D's torque is signed by direction; a limit concerns only its size.
  return physics_->joint ? std::abs(physics_->joint->GetReactionTorque(invDt)) : 0.0f;
}

}  // namespace engine
