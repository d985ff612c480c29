#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class b2Joint;

namespace engine {

class Rigidbody;
struct JointFrame;
struct JointState;

// The settings every joint has, with their defaults.
struct JointDef {
  Ref<Rigidbody> connectedBody{};  // none: the joint holds its body to the world
  glm::vec3 anchor{0.0f};          // in the joint's object's local frame (units, scaled)
  // Reaction limits: after a step in which the joint's reaction exceeds one, it breaks.
  float breakForce = std::numeric_limits<float>::infinity();   // mass * units / s^2
  float breakTorque = std::numeric_limits<float>::infinity();  // mass * units^2 / s^2
  bool enableCollision = false;  // the two joined bodies collide with each other
};

// The base of HingeJoint and FixedJoint: it ties the Rigidbody on its own object to
// `connectedBody` or to the world. The Box2D joint is made when both bodies exist, from the
// poses at that moment. When the joint breaks, OnJointBreak(force) reaches the components of
// its object, the joint is destroyed and every handle to it reads none after the frame.
class Joint : public Component {
 public:
  ~Joint() override;

  Rigidbody* connectedBody() const { return def_.connectedBody.get(); }
  // Null joins the world. The joint is made anew.
  void SetConnectedBody(Rigidbody* body);
  const glm::vec3& anchor() const { return def_.anchor; }
  void SetAnchor(const glm::vec3& anchor);
  float breakForce() const { return def_.breakForce; }
  void SetBreakForce(float force);
  float breakTorque() const { return def_.breakTorque; }
  void SetBreakTorque(float torque);
  bool enableCollision() const { return def_.enableCollision; }
  void SetEnableCollision(bool enable);

  // The reaction on this joint's body in the last step (mass * units / s^2 and
  // mass * units^2 / s^2), as compared with the break limits.
  glm::vec3 currentForce() const;
  float currentTorque() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Joint(const JointDef& def);
  // The Box2D joint while it exists.
  b2Joint* box2dJoint() const;
  // Makes the Box2D joint now if it waits to be made.
  void EnsureBuilt() const;
  // Makes the Box2D joint anew before the next step (after a setting it is built from changed).
  void Rebuild();
  // Tells the world that what the joint needs each step may have changed (NeedsBeforeStep,
  // the break limits).
  void NeedsChanged() const;

 private:
  friend class WorldCore;
  virtual b2Joint* Create(const JointFrame& frame) const = 0;
  // Runs before each step while the joint exists and NeedsBeforeStep (step in game seconds).
  virtual void BeforeStep(float /*dt*/) {}
  virtual bool NeedsBeforeStep() const { return false; }
  // The torque compared with breakTorque, in Box2D units.
  virtual float BreakingTorque(float invDt) const;

  JointDef def_;
  std::unique_ptr<JointState> physics_;
};

}  // namespace engine
