/*
 * Keeps a body's settings in def_ and hands changes to the Box2D body once there is one, so they
 * can be set before the component is enabled. Creation, removal, teleports, mass and queued
 * kinematic moves go through WorldCore; the rest calls b2Body directly. The code relies on
 * physics_->body being set whenever physics_->world is. Calls that depend on the mass or its
 * centre run FlushPending first, so that changes still waiting count. Lengths and forces turn into
 * metres on the way in and back into units on the way out.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/Finite.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {
namespace {

// Positive masses below this are raised to it: 1e-9 becomes 1e-6, while 0 or a negative mass falls
// back to the default of 1.
constexpr float kMinimumMass = 1e-6f;

// The settings with unusable values (not finite, out of range) replaced by their defaults.
RigidbodyDef Usable(RigidbodyDef def) {
  const RigidbodyDef defaults;
  def.mass =
      std::isfinite(def.mass) && def.mass > 0.0f ? std::max(def.mass, kMinimumMass) : defaults.mass;
  def.drag = std::isfinite(def.drag) && def.drag >= 0.0f ? def.drag : defaults.drag;
  def.angularDrag = std::isfinite(def.angularDrag) && def.angularDrag >= 0.0f
                        ? def.angularDrag
                        : defaults.angularDrag;
  // NaN fails the comparison and takes the default; infinity passes and is kept, unlike in the
  // settings above.
  def.maxAngularVelocity =
      def.maxAngularVelocity >= 0.0f ? def.maxAngularVelocity : defaults.maxAngularVelocity;
  return def;
}

// True when `v` can go to Box2D; logs the refusal otherwise.
bool Usable(const glm::vec3& v, const Rigidbody& body, const char* what) {
  if (Finite(v)) return true;
  Log::Warning("Rigidbody on '{}': {} ignored (not a finite value)", body.gameObject().name(),
               what);
  return false;
}
// Spreads the number over a vector so that one check and one message serve both.
bool Usable(float v, const Rigidbody& body, const char* what) {
  return Usable(glm::vec3(v), body, what);
}

// Rotational inertia about the centre of mass (Box2D reports it about the body origin).
float CenterInertia(const b2Body& body) {
  // The parallel axis theorem: with mass 2, a centre 3 m from the origin and 20 about the origin,
  // 20 - 2 * 9 leaves 2.
  return body.GetInertia() - body.GetMass() * b2Dot(body.GetLocalCenter(), body.GetLocalCenter());
}

// Asks WorldCore with the set mass instead of reading the body, because Box2D gives a kinematic
// body no mass and puts its centre at the origin.
b2MassData MassData(const RigidbodyState& s, float mass) {
  return WorldCore::MassDataFor(*s.body, mass);
}

// Applies a linear force or impulse at `point` (metres), or at the centre when null.
void ApplyLinear(b2Body& body, b2Vec2 v, const b2Vec2* point, ForceMode mode) {
  // A zero vector stops here, since the calls below would wake a sleeping body for nothing.
  if (body.GetType() != b2_dynamicBody || (v.x == 0.0f && v.y == 0.0f)) return;
  // Cancels Box2D's division by the mass: a VelocityChange of 3 on a mass of 2 becomes an impulse
  // of 6, which changes the velocity by 3.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) v *= body.GetMass();
  // Forces gather in the body until the next step; impulses change its velocity at once.
  const bool continuous = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  if (continuous && point)
    body.ApplyForce(v, *point, true);
  else if (continuous)
    body.ApplyForceToCenter(v, true);
  else if (point)
    body.ApplyLinearImpulse(v, *point, true);
  else
    body.ApplyLinearImpulseToCenter(v, true);
}

}  // namespace

Rigidbody::Rigidbody() : Rigidbody(RigidbodyDef{}) {}

// The state exists from construction on, so the methods test only its world or body and never
// physics_ itself.
Rigidbody::Rigidbody(const RigidbodyDef& def)
    : def_(Usable(def)), physics_(std::make_unique<RigidbodyState>()) {}

// Covers a component that goes without OnDestroy having removed its body, which would leave the
// world with a body whose Rigidbody is gone.
Rigidbody::~Rigidbody() {
  if (physics_->world) physics_->world->RemoveBody(*this);
}

// The first enable creates the body in the current world; a later one switches the same body on
// again instead of building a new one.
void Rigidbody::OnEnable() {
  if (physics_->world)
    physics_->world->SetBodyEnabled(*this, true);
  else
    WorldCore::Current().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (physics_->world) physics_->world->SetBodyEnabled(*this, false);
}

void Rigidbody::OnDestroy() {
  if (physics_->world) physics_->world->RemoveBody(*this);
}

// ---- settings -----------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
  def_.mass = mass;
  // Checks the whole set again; the other values are usable already and pass unchanged. A refused
  // mass gives the default, not the previous one: after SetMass(5), SetMass(-1) leaves 1.
  def_ = Usable(def_);
  if (physics_->world) physics_->world->MarkMassDirty(*this);
}

void Rigidbody::SetDrag(float drag) {
  def_.drag = drag;
  def_ = Usable(def_);
  if (b2Body* b = physics_->body) b->SetLinearDamping(def_.drag);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  def_.angularDrag = angularDrag;
  def_ = Usable(def_);
  if (b2Body* b = physics_->body) b->SetAngularDamping(def_.angularDrag);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  def_.useGravity = useGravity;
  if (b2Body* b = physics_->body) {
    b->SetGravityScale(useGravity ? 1.0f : 0.0f);
    // Box2D does not wake a body when its gravity scale changes, so one asleep would stay hanging
    // in the air.
    b->SetAwake(true);
  }
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (def_.isKinematic == kinematic) return;
  def_.isKinematic = kinematic;
  if (physics_->world) physics_->world->SetBodyType(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  def_.freezeRotation = freeze;
  if (b2Body* b = physics_->body) {
    b->SetFixedRotation(freeze);  // resets the mass data
    // Box2D has just worked the mass out again from the fixtures' densities, so the mass in def_
    // must be applied anew.
    physics_->world->MarkMassDirty(*this);
  }
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  def_.maxAngularVelocity = radiansPerSecond;
  def_ = Usable(def_);
  // Box2D has no spin limit per body, so this one is kept in the engine's own state.
  physics_->spinLimit = std::max(def_.maxAngularVelocity, 0.0f);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  def_.collisionDetectionMode = mode;
  if (b2Body* b = physics_->body) b->SetBullet(mode == CollisionDetectionMode::ContinuousDynamic);
}

// ---- state --------------------------------------------------------------------------------

glm::vec3 Rigidbody::velocity() const {
  const b2Body* b = physics_->body;
  return b ? FromB2(b->GetLinearVelocity(), 0.0f) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  // The body is tested first, so without one the call is dropped with no warning, even for a bad
  // value.
  if (b2Body* b = physics_->body; b && Usable(velocity, *this, "velocity"))
    b->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody::angularVelocity() const {
  const b2Body* b = physics_->body;
  return b ? b->GetAngularVelocity() : 0.0f;
}

void Rigidbody::SetAngularVelocity(float radiansPerSecond) {
  if (b2Body* b = physics_->body; b && Usable(radiansPerSecond, *this, "angular velocity"))
    b->SetAngularVelocity(radiansPerSecond);
}

glm::vec3 Rigidbody::position() const {
  const b2Body* b = physics_->body;
  return b ? FromB2(b->GetPosition(), physics_->z) : transform().position();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
  if (!Usable(position, *this, "position")) return;
  // A teleport sets the whole pose, so the present angle goes along to keep the rotation.
  if (physics_->world)
    physics_->world->Teleport(*this, position, physics_->body->GetAngle());
  else
    transform().SetPosition(position);
}

float Rigidbody::rotation() const {
  const b2Body* b = physics_->body;
  // Box2D does not wrap its angle, so a body that has spun can read beyond 360 degrees.
  return b ? glm::degrees(b->GetAngle()) : transform().angleZ();
}

void Rigidbody::SetRotation(float degrees) {
  if (!Usable(degrees, *this, "rotation")) return;
  if (physics_->world)
    physics_->world->Teleport(*this, position(), glm::radians(degrees));
  else
    transform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  if (!physics_->world) return transform().position();
  // Colliders or a mass still waiting to be applied would otherwise leave the centre out of date.
  physics_->world->FlushPending();
  const b2Body& b = *physics_->body;
  return FromB2(b.GetWorldPoint(MassData(*physics_, def_.mass).center), physics_->z);
}

float Rigidbody::inertia() const {
  if (!physics_->world) return 0.0f;
  physics_->world->FlushPending();
  const b2MassData data = MassData(*physics_, def_.mass);
  // Box2D's inertia is about the body origin, so the share of the centre's offset is taken off
  // before the result is scaled twice to units.
  return TorqueFromB2(data.I - data.mass * b2Dot(data.center, data.center));
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
  if (!physics_->world) return glm::vec3(0.0f);
  physics_->world->FlushPending();
  // Adds the spin's share about the centre of mass: at 2 radians per second, a point 3 units to
  // its right moves 6 units per second upwards.
  return FromB2(physics_->body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)), 0.0f);
}

// ---- forces -------------------------------------------------------------------------------

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (!physics_->world || !Usable(force, *this, "force")) return;
  // Must come before the force: Acceleration and VelocityChange multiply by the body's mass as it
  // stands.
  physics_->world->FlushPending();
  ApplyLinear(*physics_->body, ToB2(force), nullptr, mode);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
  if (!physics_->world || !Usable(force, *this, "force")) return;
  physics_->world->FlushPending();
  b2Body& b = *physics_->body;
  // Turns the vector without shifting it: on a body turned by 90 degrees, (1, 0) pushes along
  // world +y.
  ApplyLinear(b, b.GetWorldVector(ToB2(force)), nullptr, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                                   ForceMode mode) {
  if (!physics_->world || !Usable(force, *this, "force") || !Usable(worldPoint, *this, "point"))
    return;
  physics_->world->FlushPending();
  const b2Vec2 point = ToB2(worldPoint);
  ApplyLinear(*physics_->body, ToB2(force), &point, mode);
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
  // Zero returns before it can wake the body; NaN does not equal zero, so it still reaches the
  // check and its warning.
  if (!physics_->world || torque == 0.0f || !Usable(torque, *this, "torque")) return;
  physics_->world->FlushPending();
  b2Body& b = *physics_->body;
  if (b.GetType() != b2_dynamicBody) return;
  const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // The massless modes multiply by the inertia that Box2D divides by, and need no unit scaling
  // because radians are the same on both sides.
  const float t = massless ? CenterInertia(b) * torque : TorqueToB2(torque);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    b.ApplyTorque(t, true);
  else
    b.ApplyAngularImpulse(t, true);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!physics_->world || !Usable(glm::vec3(force, radius, 0.0f), *this, "explosion") ||
      !Usable(upwardsModifier, *this, "explosion") || !Usable(position, *this, "explosion"))
    return;
  const glm::vec3 center = worldCenterOfMass();
  const float distance = glm::distance(glm::vec2(center), glm::vec2(position));
  // A radius of zero or less means no limit here and no fall-off below.
  if (radius > 0.0f && distance > radius) return;
  // Only the direction uses the lowered point; the distance does not. With the centre 3 units
  // right of the blast and a modifier of 4, away is (3, 4) and its direction (0.6, 0.8). A radius
  // of 6 halves a force of 10, giving (3, 4).
  const glm::vec2 from = glm::vec2(position) - glm::vec2(0.0f, upwardsModifier);
  const glm::vec2 away = glm::vec2(center) - from;
  const float length = glm::length(away);
  // Too close to have a direction; dividing by a length of zero would give NaN.
  if (length < 1e-5f) return;
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  AddForce(glm::vec3(away / length * (force * falloff), 0.0f), mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  if (!Usable(position, *this, "move target")) return;
  if (def_.isKinematic && physics_->world) {
    // Move and turn targets have separate fields, so both can wait for the same step.
    physics_->moveTo = glm::vec2(position);
    physics_->world->QueueMove(*this);
  } else
    SetPosition(position);
}

void Rigidbody::MoveRotation(float degrees) {
  if (!Usable(degrees, *this, "move target")) return;
  if (def_.isKinematic && physics_->world) {
    physics_->turnTo = glm::radians(degrees);
    physics_->world->QueueMove(*this);
  } else
    SetRotation(degrees);
}

bool Rigidbody::IsSleeping() const {
  return physics_->body && !physics_->body->IsAwake();
}

void Rigidbody::Sleep() {
  // Putting a body to sleep also clears its velocities and gathered forces in Box2D.
  if (b2Body* b = physics_->body) b->SetAwake(false);
}

void Rigidbody::WakeUp() {
  if (b2Body* b = physics_->body) b->SetAwake(true);
}

// ---- poses --------------------------------------------------------------------------------

const BodyPose& Rigidbody::previousPose() const {
  return physics_->previous;
}

const BodyPose& Rigidbody::currentPose() const {
  return physics_->current;
}

bool Rigidbody::GetInterpolatedPose(float alpha, glm::vec2& position, float& angleZ) const {
  const RigidbodyState& s = *physics_;
  // A transform changed by code makes the two stored poses stale, so the outputs stay untouched
  // and the caller gets false.
  if (!s.body || !s.body->IsEnabled() || transform().hasChanged()) return false;
  const float t = std::clamp(alpha, 0.0f, 1.0f);
  position = glm::mix(s.previous.position, s.current.position, t);
  // Blends without wrapping: from 350 to 370 the middle is 360, but from 350 to 10 it would be
  // 180.
  angleZ = s.previous.angle + (s.current.angle - s.previous.angle) * t;
  return true;
}

}  // namespace engine
