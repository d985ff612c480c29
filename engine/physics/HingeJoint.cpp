/*
 * Drives a Box2D revolute joint from settings kept in degrees about a signed axis. Setters store a
 * value and call ApplySettings, which configures an existing joint; Create configures a new one
 * the same way. The spring has no Box2D counterpart here, so BeforeStep works it through the
 * joint's motor each step, and a real motor therefore takes precedence. BreakingTorque then takes
 * the motor's share back out of the reaction.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/Finite.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/physics/internal/WrapAngle.h"

namespace engine {
namespace {

b2RevoluteJoint* Revolute(b2Joint* joint) {
  return static_cast<b2RevoluteJoint*>(joint);
}

// Inverse rotational inertia about the centre of mass; 0 for a body that cannot turn.
float InverseInertia(const b2Body& body) {
  if (body.GetType() != b2_dynamicBody) return 0.0f;
  // Box2D reports inertia about the body's origin, so the parallel axis term is subtracted. With
  // fixed rotation the difference is 0, which the next line turns into 0 instead of dividing.
  const float inertia =
      body.GetInertia() - body.GetMass() * b2Dot(body.GetLocalCenter(), body.GetLocalCenter());
  return inertia > 0.0f ? 1.0f / inertia : 0.0f;
}

bool Resting(const b2Body& body) {
  // Static and kinematic bodies count as resting, so a sleeping body hinged to one makes a resting
  // pair.
  return body.GetType() != b2_dynamicBody || !body.IsAwake();
}

}  // namespace

HingeJoint::HingeJoint() : HingeJoint(HingeJointDef{}) {}

HingeJoint::HingeJoint(const HingeJointDef& def)
    : Joint(def.joint),
      axis_(def.axis),
      useMotor_(def.useMotor),
      motor_(def.motor),
      useLimits_(def.useLimits),
      limits_(def.limits),
      useSpring_(def.useSpring),
      spring_(def.spring) {}

void HingeJoint::SetAxis(const glm::vec3& axis) {
  axis_ = axis;
  ApplySettings();
}

void HingeJoint::SetUseMotor(bool use) {
  useMotor_ = use;
  ApplySettings();
}

void HingeJoint::SetMotor(const JointMotor& motor) {
  motor_ = motor;
  ApplySettings();
}

void HingeJoint::SetUseLimits(bool use) {
  useLimits_ = use;
  ApplySettings();
}

void HingeJoint::SetLimits(const JointLimits& limits) {
  limits_ = limits;
  ApplySettings();
}

void HingeJoint::SetUseSpring(bool use) {
  useSpring_ = use;
  ApplySettings();
}

void HingeJoint::SetSpring(const JointSpring& spring) {
  spring_ = spring;
  ApplySettings();
}

float HingeJoint::angle() const {
  // A joint still waiting to be made is made first, so the reading is not a false 0.
  EnsureBuilt();
  b2RevoluteJoint* joint = Revolute(box2dJoint());
  if (!joint) return 0.0f;
  const float degrees = axisSign() * glm::degrees(joint->GetJointAngle());
  // Box2D's angle keeps counting over full turns. The remainder lies in [-180, 180], so 270
  // becomes -90, and the next line moves -180 to 180.
  const float wrapped = std::remainder(degrees, 360.0f);
  return wrapped <= -180.0f ? wrapped + 360.0f : wrapped;
}

float HingeJoint::velocity() const {
  EnsureBuilt();
  b2RevoluteJoint* joint = Revolute(box2dJoint());
  return joint ? axisSign() * glm::degrees(joint->GetJointSpeed()) : 0.0f;
}

b2Joint* HingeJoint::Create(const JointFrame& frame) const {
  const b2RevoluteJointDef def = frame.Definition<b2RevoluteJointDef>();
  b2Joint* joint = frame.world->CreateJoint(&def);
  Configure(*Revolute(joint));
  return joint;
}

void HingeJoint::Configure(b2RevoluteJoint& joint) const {
  const float sign = axisSign();
  const bool limited = useLimits_ && Finite(limits_.min) && Finite(limits_.max);
  const float lower = sign * glm::radians(FiniteOr(limits_.min, 0.0f));
  const float upper = sign * glm::radians(FiniteOr(limits_.max, 0.0f));
  // A negative axis swaps the ends: -30 to 90 degrees becomes 30 and -90, and Box2D requires lower
  // <= upper.
  joint.SetLimits(std::min(lower, upper), std::max(lower, upper));
  joint.EnableLimit(limited);
  if (useMotor_) {
    joint.EnableMotor(true);
    joint.SetMotorSpeed(sign * glm::radians(FiniteOr(motor_.targetVelocity, 0.0f)));
    joint.SetMaxMotorTorque(TorqueToB2(std::max(FiniteOr(motor_.force, 0.0f), 0.0f)));
  } else if (!useSpring_) {
    joint.EnableMotor(false);
  }
}

void HingeJoint::ApplySettings() const {
  NeedsChanged();
  b2RevoluteJoint* joint = Revolute(box2dJoint());
  if (!joint) return;
  Configure(*joint);
  // A sleeping pair is not solved and BeforeStep skips its spring, so new settings would show no
  // effect until something woke it.
  joint->GetBodyA()->SetAwake(true);
  joint->GetBodyB()->SetAwake(true);
}

void HingeJoint::BeforeStep(float dt) {
  b2RevoluteJoint* joint = Revolute(box2dJoint());
  if (!joint) return;
  const float sign = axisSign();
  if (useMotor_) {
    if (!motor_.freeSpin) return;
    // Free spin: the motor only pushes; it lets a faster hinge run on.
    const float target = sign * glm::radians(FiniteOr(motor_.targetVelocity, 0.0f));
    const float speed = joint->GetJointSpeed();
    // With a target of 2 rad/s the motor is on at speed 1 and off at 3; a negative target mirrors
    // the test.
    joint->EnableMotor(target >= 0.0f ? speed <= target : speed >= target);
    return;
  }
  if (!useSpring_) return;
  const b2Body& a = *joint->GetBodyA();
  const b2Body& b = *joint->GetBodyB();
  // Box2D's motor setters can wake the bodies, so driving a resting pair could keep it from ever
  // sleeping.
  if (Resting(a) && Resting(b)) return;
  const float inverse = InverseInertia(a) + InverseInertia(b);
  // Neither body can turn, and the division below needs a positive value.
  if (inverse <= 0.0f) return;
  // An implicit spring: the motor is asked for the velocity the spring would reach by the end
  // of the step, with no more torque than the spring has. Stable for any stiffness, damper 0
  // included, and it settles.
  const float inertia = 1.0f / inverse;
  const float k = TorqueToB2(std::max(spring_.spring, 0.0f)) / inertia;
  const float c = TorqueToB2(std::max(spring_.damper, 0.0f)) / inertia;
  // Wrapping makes the spring pull the short way round, even after several full turns.
  const float error =
      WrapRadians(joint->GetJointAngle() - sign * glm::radians(spring_.targetPosition));
  const float speed = joint->GetJointSpeed();
  // From rest with error 1 rad, k = 100, c = 0 and dt = 0.02, next = -2 / 1.04, about -1.92 rad/s.
  // A larger k also grows the divisor, which keeps the result bounded.
  const float next = (speed - dt * k * error) / (1.0f + dt * c + dt * dt * k);
  joint->EnableMotor(true);
  joint->SetMotorSpeed(next);
  // Just enough torque to make that change of speed within one step; in the example about 96 times
  // the inertia, under the spring's full 100.
  joint->SetMaxMotorTorque(inertia * std::abs(next - speed) / dt);
}

float HingeJoint::BreakingTorque(float invDt) const {
  b2RevoluteJoint* joint = Revolute(box2dJoint());
  if (!joint) return 0.0f;
  // The reaction is motor plus limits; the motor's own share (spring included) never counts,
  // nor does the limit's push back against it.
  const float motor = joint->IsMotorEnabled() ? joint->GetMotorTorque(invDt) : 0.0f;
  const float limit = joint->GetReactionTorque(invDt) - motor;
  // Opposite signs mean the limit is holding back the motor: limit -5 against motor 3 counts as 2,
  // and -3 against 3 as 0.
  if (limit * motor < 0.0f) return std::max(0.0f, std::abs(limit) - std::abs(motor));
  return std::abs(limit);
}

}  // namespace engine
