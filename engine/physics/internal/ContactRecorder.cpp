/*
 * Copies what Box2D reports in its contact callbacks into plain records that can be read once the
 * step is over. Begins and ends go into one list in the order they come, and solver impulses into
 * another. Exceptions stop at each callback and become a flag, since unwinding through Box2D would
 * leave its world in mid-step.
 */
#include "engine/physics/internal/ContactRecorder.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {
namespace {

ContactEvent Describe(b2Contact& contact, ContactEvent::Kind kind) {
  b2Fixture& a = *contact.GetFixtureA();
  b2Fixture& b = *contact.GetFixtureB();
  ContactEvent event;
  event.kind = kind;
  // One sensor fixture is enough to make the whole contact a trigger.
  event.sensor = a.IsSensor() || b.IsSensor();
  event.colliderA = UnpackId(a.GetUserData().pointer);
  event.colliderB = UnpackId(b.GetUserData().pointer);
  return event;
}

// Friction and bounce of the pair by the colliders' combine rules (Box2D's own mixing differs).
void CombineMaterials(b2Contact& contact) {
  const Collider* a = WorldCore::ColliderOf(*contact.GetFixtureA());
  const Collider* b = WorldCore::ColliderOf(*contact.GetFixtureB());
  // Without both colliders the contact keeps the values Box2D mixed itself.
  if (!a || !b) return;
  const PhysicsMaterial& ma = a->material();
  const PhysicsMaterial& mb = b->material();
  // Box2D keeps these values on the contact until they are set or reset, so they are not set anew
  // in every step.
  contact.SetFriction(
      PhysicsMaterial::Combine(ma.friction, ma.frictionCombine, mb.friction, mb.frictionCombine));
  contact.SetRestitution(
      PhysicsMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine));
}

// The normal of the contact's world manifold, from A to B: what b2Contact::GetWorldManifold
// computes first, the same way, without the points it goes on to place (one call per contact
// in every velocity solve).
b2Vec2 WorldNormal(b2Contact& contact) {
  const b2Manifold& m = *contact.GetManifold();
  if (m.pointCount == 0) return b2Vec2(0.0f, 0.0f);
  const b2Transform& xfA = contact.GetFixtureA()->GetBody()->GetTransform();
  const b2Transform& xfB = contact.GetFixtureB()->GetBody()->GetTransform();
  switch (m.type) {
    case b2Manifold::e_circles: {
      b2Vec2 normal(1.0f, 0.0f);
      const b2Vec2 pointA = b2Mul(xfA, m.localPoint);
      const b2Vec2 pointB = b2Mul(xfB, m.points[0].localPoint);
      // Coinciding centres give no direction to normalize, so the normal stays (1, 0). Centres at
      // (0, 0) and (0, 2) give (0, 1).
      if (b2DistanceSquared(pointA, pointB) > b2_epsilon * b2_epsilon) {
        normal = pointB - pointA;
        normal.Normalize();
      }
      return normal;
    }
    case b2Manifold::e_faceA:
      return b2Mul(xfA.q, m.localNormal);
    case b2Manifold::e_faceB:
      // Here the stored normal belongs to B's face and points toward A, so it is negated to run
      // from A to B.
      return -b2Mul(xfB.q, m.localNormal);
  }
  return b2Vec2(0.0f, 0.0f);
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
  try {
    ContactEvent event = Describe(*contact, ContactEvent::Kind::Begin);
    // Read now, because the solver goes on to change the velocities.
    event.velocityA = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
    event.velocityB = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    // Box2D computes no manifold for sensors, so there would be no points to copy.
    if (!event.sensor) {
      CombineMaterials(*contact);
      b2WorldManifold world;
      contact->GetWorldManifold(&world);
      event.snapshot.normal = world.normal;
      event.snapshot.pointCount = contact->GetManifold()->pointCount;
      for (int i = 0; i < event.snapshot.pointCount; ++i) {
        event.snapshot.points[i] = world.points[i];
        event.snapshot.separations[i] = world.separations[i];
      }
    }
    events_.push_back(event);
  } catch (...) {
    failed_ = true;
  }
}

void ContactRecorder::EndContact(b2Contact* contact) {
  try {
    ContactEvent event = Describe(*contact, ContactEvent::Kind::End);
    // Box2D also reports an end when a touching fixture is destroyed; the depth tells such ends
    // during a rebuild from real partings.
    event.rebuild = rebuildDepth_ > 0;
    events_.push_back(event);
  } catch (...) {
    failed_ = true;
  }
}

void ContactRecorder::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  try {
    const b2Vec2 normal = WorldNormal(*contact);
    // Must be the tangent Box2D's solver uses, or friction gets the wrong sign. For normal (0, 1)
    // it is (1, 0), so impulses of 3 along the normal and 0.5 along the tangent add (0.5, 3).
    const b2Vec2 tangent = b2Cross(normal, 1.0f);
    ContactImpulseRecord record;
    record.colliderA = UnpackId(contact->GetFixtureA()->GetUserData().pointer);
    record.colliderB = UnpackId(contact->GetFixtureB()->GetUserData().pointer);
    for (int i = 0; i < impulse->count; ++i)
      record.onB += impulse->normalImpulses[i] * normal + impulse->tangentImpulses[i] * tangent;
    impulses_.push_back(record);
  } catch (...) {
    failed_ = true;
  }
}

void ContactRecorder::TakeEvents(std::vector<ContactEvent>& out) {
  out.clear();
  // Swapping hands the caller's emptied buffer back for the next events, so both keep their
  // capacity.
  out.swap(events_);
}

bool ContactRecorder::TakeFailure() {
  const bool failed = failed_;
  // Reading resets the flag, so a failure is reported once.
  failed_ = false;
  return failed;
}

}  // namespace engine
