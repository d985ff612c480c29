#pragma once

// The physics side of the components, kept by the world. Included only by engine/physics
// sources.
#include <box2d/box2d.h>

#include <cstddef>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class WorldCore;

// Where a collider's shape sits in the frame of the body that holds it (units, radians).
struct ColliderFrame {
  glm::vec2 offset{0.0f};
  float angle = 0.0f;
  glm::vec2 scale{1.0f};

  bool SameAs(const ColliderFrame& other) const;
};

struct ColliderState {
  WorldCore* world = nullptr;  // set while the collider is in a world
  std::size_t index = 0;       // in the world's list
  b2Body* body = nullptr;      // holds the fixtures: the attached body's, or one of its own
  bool ownsBody = false;       // a static body made for this collider
  std::vector<b2Fixture*> fixtures;
  Ref<Rigidbody> attached;
  bool onBodyObject = false;  // attached to a body on its own object
  ColliderFrame frame;
  b2MassData shape{0.0f, b2Vec2(0.0f, 0.0f), 0.0f};  // at density 1, in the body's frame
  int layer = 0;                                     // the object's layer when last filtered
  bool dirty = false;
  bool hasIgnores = false;
};

struct RigidbodyState {
  WorldCore* world = nullptr;
  std::size_t index = 0;
  b2Body* body = nullptr;
  float z = 0.0f;          // the world z the body keeps while it moves in x-y
  float spinLimit = 0.0f;  // the def's maxAngularVelocity, not below 0 (read with the pose)
  BodyPose previous, current;
  bool massDirty = false;
  std::optional<glm::vec2> moveTo;  // kinematic target for the next step (units)
  std::optional<float> turnTo;      // kinematic target angle (radians)
  b2Vec2 velocityBeforeMove{0.0f, 0.0f};
  float angularVelocityBeforeMove = 0.0f;
  bool moveQueued = false;
};

struct JointState {
  WorldCore* world = nullptr;
  std::size_t index = 0;
  b2Joint* joint = nullptr;
  bool dirty = false;    // to be made (again) before the next step
  bool waiting = false;  // a body it needs does not exist yet
  bool broken = false;
};

// What a joint needs to make its Box2D joint: body A is the connected body (or the world's),
// body B the joint's own; anchors in each body's frame (metres).
struct JointFrame {
  b2World* world = nullptr;
  b2Body* bodyA = nullptr;
  b2Body* bodyB = nullptr;
  b2Vec2 localAnchorA{0.0f, 0.0f};
  b2Vec2 localAnchorB{0.0f, 0.0f};
  float referenceAngle = 0.0f;
  bool collideConnected = false;
  std::uintptr_t userData = 0;

  // A Box2D joint definition (b2RevoluteJointDef, b2WeldJointDef) with all of the above set.
  template <class Def>
  Def Definition() const {
    Def def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = localAnchorA;
    def.localAnchorB = localAnchorB;
    def.referenceAngle = referenceAngle;
    def.collideConnected = collideConnected;
    def.userData.pointer = userData;
    return def;
  }
};

}  // namespace engine
