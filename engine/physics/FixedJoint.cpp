/*
 * Builds a Box2D weld from the shared JointFrame definition; zero stiffness makes Box2D hold the
 * angle as a hard constraint, not a soft spring.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/PhysicsState.h"

namespace engine {

FixedJoint::FixedJoint() : FixedJoint(JointDef{}) {}

FixedJoint::FixedJoint(const JointDef& def) : Joint(def) {}

b2Joint* FixedJoint::Create(const JointFrame& frame) const {
  b2WeldJointDef def = frame.Definition<b2WeldJointDef>();
  def.stiffness = 0.0f;  // rigid
  def.damping = 0.0f;
  return frame.world->CreateJoint(&def);
}

}  // namespace engine
