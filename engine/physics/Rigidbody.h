#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/InterpolatedPose.h"
#include "engine/physics/ForceMode.h"

namespace engine {

struct RigidbodyState;

enum class CollisionDetectionMode : std::uint8_t {
  Discrete,          // swept against static colliders only (Box2D always does that much)
  ContinuousDynamic  // also swept against moving bodies (a Box2D bullet)
};

// The settings of a Rigidbody, with their defaults in one place. Units: PhysicsUnits.h. A value
// that is not finite or out of range falls back to its default here.
struct RigidbodyDef {
  float mass = 1.0f;  // given, not derived from the shapes; the shapes set the inertia
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;  // moved by code (MovePosition, velocity), pushes but is not pushed
  bool freezeRotation = false;
  float maxAngularVelocity = 50.0f;  // radians per second
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
};

// The pose of a body after a fixed step: world x-y position (units) and z angle (degrees).
struct BodyPose {
  glm::vec2 position{0.0f};
  float angle = 0.0f;
};

// A simulated body in the x-y plane, turning about z. The colliders on its object and below it
// (down to the next Rigidbody) are its shape. Created when the component is enabled, it follows
// its Transform when code moves it and writes its pose back after every step. All calls may be
// made at any time outside the physics step; before the component is enabled, calls that act
// on the body do nothing and reads return the settings or the transform. Values that are not
// finite are refused with a warning (they would corrupt the whole world).
class Rigidbody final : public Component, public InterpolatedPose {
 public:
  Rigidbody();
  explicit Rigidbody(const RigidbodyDef& def);
  ~Rigidbody() override;

  float mass() const { return def_.mass; }
  void SetMass(float mass);
  float drag() const { return def_.drag; }
  void SetDrag(float drag);
  float angularDrag() const { return def_.angularDrag; }
  void SetAngularDrag(float angularDrag);
  bool useGravity() const { return def_.useGravity; }
  void SetUseGravity(bool useGravity);
  // Switching keeps the pose, the mass and the joints.
  bool isKinematic() const { return def_.isKinematic; }
  void SetKinematic(bool kinematic);
  bool freezeRotation() const { return def_.freezeRotation; }
  void SetFreezeRotation(bool freeze);
  float maxAngularVelocity() const { return def_.maxAngularVelocity; }
  void SetMaxAngularVelocity(float radiansPerSecond);
  CollisionDetectionMode collisionDetectionMode() const { return def_.collisionDetectionMode; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);

  // Linear velocity (units per second; z is 0 and ignored when set).
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Angular velocity about z (radians per second).
  float angularVelocity() const;
  void SetAngularVelocity(float radiansPerSecond);

  // The body's world position and z angle (degrees). Setting them moves the body at once (a
  // teleport) and its transform with it.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& position);
  float rotation() const;
  void SetRotation(float degrees);

  glm::vec3 worldCenterOfMass() const;
  // Rotational inertia about the centre of mass (mass * units^2), from the shapes scaled to
  // the mass.
  float inertia() const;
  // Velocity of the body at a world point (units per second).
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

  // Forces (see ForceMode), applied in the next step. Kinematic bodies ignore them.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // A force in the body's own axes.
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  // A torque about z.
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  // A push away from `position` on the centre of mass: full `force` at the centre, falling off
  // linearly to nothing at `radius` (no fall-off when `radius` is 0); nothing beyond it. The
  // direction is taken from a point `upwardsModifier` units below `position`, so a positive
  // modifier lifts.
  void AddExplosionForce(float force, const glm::vec3& position, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  // Kinematic bodies travel to the target over the next fixed step (pushing what is in the
  // way); dynamic ones are set there as with SetPosition / SetRotation.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(float degrees);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // The poses after the last two fixed steps (both the same after a teleport).
  const BodyPose& previousPose() const;
  const BodyPose& currentPose() const;
  bool GetInterpolatedPose(float alpha, glm::vec2& position, float& angleZ) const override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class WorldCore;
  RigidbodyDef def_;
  std::unique_ptr<RigidbodyState> physics_;
};

}  // namespace engine
