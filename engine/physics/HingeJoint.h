#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Joint.h"

class b2RevoluteJoint;

namespace engine {

// Drives a hinge towards an angular velocity with at most `force` of torque.
struct JointMotor {
  float targetVelocity = 0.0f;  // degrees per second
  float force = 0.0f;           // the largest torque (mass * units^2 / s^2)
  bool freeSpin = false;        // never brake a hinge already turning faster than the target
};

// The range a hinge may turn through, from the angle it had when it was made (degrees).
struct JointLimits {
  float min = 0.0f;
  float max = 0.0f;
};

// Pulls a hinge towards an angle: torque = -spring * error - damper * velocity.
struct JointSpring {
  float spring = 0.0f;          // torque per radian
  float damper = 0.0f;          // torque per radian per second
  float targetPosition = 0.0f;  // degrees
};

// The settings of a HingeJoint, with their defaults.
struct HingeJointDef {
  JointDef joint{};
  // Only the sign of z counts: it sets which way the angle, the limits, the motor and the
  // spring turn.
  glm::vec3 axis{0.0f, 0.0f, 1.0f};
  bool useMotor = false;
  JointMotor motor{};
  bool useLimits = false;
  JointLimits limits{};
  // The spring is emulated each step, implicitly (it is stable with damper 0 and settles).
  // A hinge with both uses its motor.
  bool useSpring = false;
  JointSpring spring{};
};

// A revolute joint about z at `anchor`. Its own motor and spring torque never count towards
// breaking it.
class HingeJoint final : public Joint {
 public:
  HingeJoint();
  explicit HingeJoint(const HingeJointDef& def);

  const glm::vec3& axis() const { return axis_; }
  void SetAxis(const glm::vec3& axis);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  const JointMotor& motor() const { return motor_; }
  void SetMotor(const JointMotor& motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  const JointLimits& limits() const { return limits_; }
  void SetLimits(const JointLimits& limits);
  bool useSpring() const { return useSpring_; }
  void SetUseSpring(bool use);
  const JointSpring& spring() const { return spring_; }
  void SetSpring(const JointSpring& spring);

  // The angle from the pose at creation, in (-180, 180] degrees, and the angular velocity
  // (degrees per second), both along the axis; 0 while the joint does not exist.
  float angle() const;
  float velocity() const;

 private:
  b2Joint* Create(const JointFrame& frame) const override;
  void BeforeStep(float dt) override;
  // A free-spinning motor or a spring without a motor.
  bool NeedsBeforeStep() const override { return useMotor_ ? motor_.freeSpin : useSpring_; }
  float BreakingTorque(float invDt) const override;
  float axisSign() const { return axis_.z < 0.0f ? -1.0f : 1.0f; }
  void Configure(b2RevoluteJoint& joint) const;
  // Hands the settings to the Box2D joint, when there is one.
  void ApplySettings() const;

  glm::vec3 axis_;
  bool useMotor_;
  JointMotor motor_;
  bool useLimits_;
  JointLimits limits_;
  bool useSpring_;
  JointSpring spring_;
};

}  // namespace engine
