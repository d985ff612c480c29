#pragma once

#include <box2d/box2d.h>

#include <atomic>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastBatch.h"
#include "engine/physics/internal/ContactDispatcher.h"
#include "engine/physics/internal/ContactRecorder.h"
#include "engine/physics/internal/LayerFilter.h"

namespace engine {

class Collider;
class GameObject;
class Joint;
class Rigidbody;
struct JointState;
struct RigidbodyState;

// The Box2D world behind PhysicsWorld and the bookkeeping that ties it to the components.
// Components register while enabled; shapes, masses and joints are (re)built lazily, before the
// next step, query or call that needs them. Nothing here runs while Box2D is stepping except
// the recorder and the filter.
class WorldCore final : private b2DestructionListener {
 public:
  WorldCore();
  ~WorldCore() override;
  WorldCore(const WorldCore&) = delete;
  WorldCore& operator=(const WorldCore&) = delete;

  // The current engine's world core (adds the PhysicsWorld system when missing).
  static WorldCore& Current();

  b2World& world() { return *world_; }
  LayerFilter& filter() { return filter_; }
  ContactRecorder& recorder() { return recorder_; }
  b2Body& ground() { return *ground_; }
  const std::vector<Ref<Collider>>& colliders() const { return colliders_; }

  bool queriesHitTriggers = true;
  // 1 / the length of the last step (joint reactions are impulses over it).
  float lastInvDt() const { return lastInvDt_; }

  // Bodies.
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void SetBodyEnabled(Rigidbody& body, bool enabled);
  void SetBodyType(Rigidbody& body);
  void MarkMassDirty(Rigidbody& body);
  // The body has a kinematic move for the next step.
  void QueueMove(Rigidbody& body);
  // Moves the body and its transform at once (units, radians).
  void Teleport(Rigidbody& body, glm::vec3 position, float angle);

  // Colliders.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void MarkDirty(Collider& collider);
  // Ends the collider's contacts now (as real exits) and rebuilds it later.
  void Reset(Collider& collider);
  void Refilter(Collider& collider);
  void RefilterLayers(int layer1, int layer2);
  void IgnorePair(Collider& a, Collider& b, bool ignore);

  // Joints.
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  void MarkDirty(Joint& joint);
  // What the joint needs each step (work before it, break checks after it) may have changed.
  void JointNeedsChanged() { jointListsStale_ = true; }

  // Builds what waits (shapes, masses, joints); cheap when nothing does.
  void FlushPending();
  // FlushPending, then brings transforms moved by code into the world. Every body's and
  // collider's transform is tracked, so when Transform::changeCount has not moved since the
  // last sync there is nothing to bring in (other transforms may move freely).
  void SyncTransforms() {
    if (!synced()) SyncChanges();
  }
  // One fixed step of `dt` game seconds (see PhysicsWorld).
  void Step(float dt);

  // A fixture that a query may report, with its collider, the box of all its children
  // (metres) and their count; for a static polygon of one child, its sides in `sides` of the
  // list.
  struct QueryFixture {
    b2Fixture* fixture;
    Collider* collider;
    b2AABB box;
    int children;
    std::uint32_t firstSide = 0, sides = 0;
  };
  // Every fixture of an enabled body whose collider is on a layer of `mask` (sensors only
  // with `triggers`), as of now: those of static bodies first, by the left edge of their
  // boxes, then the others. Made once per mask and kept until a fixture or body comes, goes,
  // changes layer or is moved by code; a step only brings the boxes of the others up to
  // date. Call SyncTransforms first.
  struct QueryFixtures {
    std::vector<QueryFixture> list;
    std::vector<RaycastBatch::Side> sides;  // of the static polygons, the upper ones first
    std::size_t firstMoving = 0;  // list[firstMoving...] are on bodies that are not static
    // Names this making of the list, in every world: while it is the same, so are the
    // fixtures and the boxes of list[0...firstMoving).
    std::uint64_t version = 0;
  };
  const QueryFixtures& FixturesOf(std::uint32_t mask, bool triggers);
  // Names the fixtures that queries report as they stand, in every world: it changes whenever
  // one may have come, gone, changed layer or been moved by code (steps aside), so that what a
  // query found of the static ones holds while it stays the same. Call SyncTransforms first.
  std::uint64_t shapesStamp() const { return shapeChanges_; }
  // The stamp last handed out in any world, or at a world's making or end: while it stays the
  // same, no world came or went and none changed its fixtures.
  static std::uint64_t LatestShapesStamp() { return stamps_.load(std::memory_order_relaxed); }
  // Whether SyncTransforms has nothing to do: nothing waits to be built and no tracked
  // transform moved since the last sync.
  bool synced() const { return !pending_ && syncedAt_ == Transform::changeCount(); }

  // Appends the sides of a polygon fixture of one child as it is in the world, the upper
  // ones first (rays mostly fall, and miss from above); their count (0: not such a polygon).
  static std::uint32_t AppendSides(const b2Fixture& fixture,
                                   std::vector<RaycastBatch::Side>& sides);

  static Collider* ColliderOf(b2Fixture& fixture);
  // The body's mass data for a given mass, the shapes giving the centre and the inertia
  // (whatever the body's type; Box2D keeps none for kinematic bodies).
  static b2MassData MassDataFor(b2Body& body, float mass);

 private:
  template <class T>
  static void SwapRemove(std::vector<Ref<T>>& list, std::size_t index);

  // Something that queries report may have moved, come, gone or changed layer.
  void ShapesChanged() { shapeChanges_ = NewShapesStamp(); }
  static std::uint64_t NewShapesStamp() {
    return stamps_.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  static inline std::atomic<std::uint64_t> stamps_{0};  // shared by every world

  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  Rigidbody* FindBody(const Collider& collider) const;
  void Rebuild(Collider& collider);
  void DestroyFixtures(Collider& collider);
  void ReleaseStaticBody(Collider& collider);
  void ApplyMass(Rigidbody& body);
  void CreateJoint(Joint& joint);
  void DestroyJoint(Joint& joint);
  void CheckCollider(Collider& collider);
  void CheckBody(Rigidbody& body);
  void RefreshJointLists();
  void BeginMoves(float dt);
  void EndMoves();
  // Whether writeOrder_ still holds every body in its place in the hierarchy.
  bool WriteOrderHolds() const;
  void SyncChanges();
  void SortWriteOrder();
  void WritePoses();
  void BreakJoints();

  ContactRecorder recorder_;
  LayerFilter filter_;
  ContactDispatcher dispatcher_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;

  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Joint>> joints_;
  std::vector<Ref<Collider>> dirtyColliders_;
  std::vector<Ref<Rigidbody>> dirtyMasses_;
  std::vector<Ref<Rigidbody>> movers_;
  bool pending_ = false;
  float lastInvDt_ = 50.0f;
  bool jointsDirty_ = false;
  // The joints that need work before each step and those that can break, in the order of
  // joints_; made again after a joint comes, goes or changes what it needs (a joint leaves
  // only through RemoveJoint, so the pointers hold while the lists are fresh).
  struct Breakable {
    Joint* joint;
    const JointState* state;
    float force, torque;  // its break limits
  };
  std::vector<Joint*> steppedJoints_;
  std::vector<Breakable> breakableJoints_;
  bool jointListsStale_ = false;
  std::uint64_t syncedAt_ = ~std::uint64_t{0};  // Transform::changeCount at the last sync
  // A body's place in the write order, with what the write reaches through it. The pointers
  // hold while the order does: a body leaves only through RemoveBody, which counts a change.
  struct PoseWrite {
    int depth;
    const GameObject* parent;
    RigidbodyState* state;
    b2Body* body;
    Transform* transform;
  };
  // Every body, parents before children, as of this count of body additions and removals
  // and this count of parent changes.
  std::vector<PoseWrite> writeOrder_;
  std::uint64_t bodyChanges_ = 0;
  std::uint64_t writeOrderAt_ = ~std::uint64_t{0};
  std::uint64_t writeOrderParentsAt_ = ~std::uint64_t{0};
  std::uint64_t shapeChanges_ = NewShapesStamp();
  std::uint64_t steps_ = 0;
  // A FixturesOf answer, what it was asked and when.
  struct QueryFixtureCache {
    std::uint64_t at = ~std::uint64_t{0};  // shapeChanges_ when made
    std::uint64_t steppedAt = 0;           // steps_ when the moving boxes were read
    std::uint64_t askedAt = 0;             // the asking that last used it
    std::uint32_t mask = 0;
    bool triggers = false;
    QueryFixtures fixtures;
  };
  // One per mask asked, up to a few (the one asked least recently goes for a new one).
  std::vector<QueryFixtureCache> queryFixtures_;
  std::uint64_t queryAskings_ = 0;
};

}  // namespace engine
