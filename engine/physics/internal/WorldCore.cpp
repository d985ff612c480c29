/*
 * Keeps a Box2D world in step with the game's transforms and components. Changes are mostly not
 * applied at once: they mark colliders, masses and joints dirty, and FlushPending rebuilds them in
 * that order. A step brings moved transforms in, turns queued moves into velocities, runs the
 * solver, writes the poses back, breaks overloaded joints and then dispatches the recorded
 * contacts. Components are held by Ref and found again by id, so one that has gone is skipped.
 * Changes to shapes advance a stamp that tells the cached query lists to rebuild.
 */
#include "engine/physics/internal/WorldCore.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/ColliderShapes.h"
#include "engine/physics/internal/Finite.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/physics/internal/WrapAngle.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kDefaultGravity = -9.81f;  // units / s^2

glm::vec2 Rotate(glm::vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// World x-y position (units) and z angle (radians) of a transform.
struct Pose {
  glm::vec2 position;
  float angle;
};
Pose PoseOf(const Transform& t) {
  return Pose{glm::vec2(t.position()), glm::radians(t.angleZ())};
}

// Where `collider` sits in the frame of `body` (both read from their transforms).
ColliderFrame RelativeFrame(const Transform& collider, const Transform& body) {
  // The difference in position is turned back by the body's angle: a collider at (3, 1) on a body
  // at (1, 1) turned 90 degrees gets the offset (0, -2).
  ColliderFrame frame;
  frame.scale = glm::vec2(collider.lossyScale());
  if (&collider == &body) return frame;
  const Pose c = PoseOf(collider), b = PoseOf(body);
  frame.offset = Rotate(c.position - b.position, -b.angle);
  frame.angle = c.angle - b.angle;
  return frame;
}

// The quaternion of a turn about z given by its sine and cosine (no trigonometry).
glm::quat TurnAboutZ(const b2Rot& q) {
  // Half-angle formulas: for a quarter turn (c = 0, s = 1) both w and z are 0.707. The max guards
  // against a cosine that rounding pushed just past 1, and the sign of the sine gives the
  // direction of the turn.
  const float w = std::sqrt(std::max(0.0f, 0.5f * (1.0f + q.c)));
  const float z = std::copysign(std::sqrt(std::max(0.0f, 0.5f * (1.0f - q.c))), q.s);
  return glm::quat(w, 0.0f, 0.0f, z);
}

// The transform of a component by the inline path (Component::transform is out of line; these
// run for every body and collider every step).
template <class C>
Transform& TransformOf(const C& component) {
  return component.gameObject().transform();
}

int DepthOf(const GameObject& object) {
  int depth = 0;
  for (const GameObject* p = object.parent(); p; p = p->parent()) ++depth;
  return depth;
}

}  // namespace

// Removes in constant time by moving the last entry into the gap, so the list's order is not kept.
// The moved component's stored index must follow: removing entry 1 of 4 gives the former entry 3
// the index 1.
template <class T>
void WorldCore::SwapRemove(std::vector<Ref<T>>& list, std::size_t index) {
  if (index >= list.size()) return;
  if (index + 1 != list.size()) {
    list[index] = list.back();
    if (T* moved = list[index].get()) moved->physics_->index = index;
  }
  list.pop_back();
}

bool ColliderFrame::SameAs(const ColliderFrame& other) const {
  // The scale tolerance is relative above 1: at scale 100 a difference below 0.001 counts as
  // equal, at scale 0.5 one below 0.00001. A NaN in either frame makes them differ.
  const glm::vec2 scaleTolerance = 1e-5f * glm::max(glm::abs(scale), glm::vec2(1.0f));
  return glm::all(glm::lessThan(glm::abs(offset - other.offset), glm::vec2(1e-4f))) &&
         std::abs(angle - other.angle) < 1e-5f &&
         glm::all(glm::lessThan(glm::abs(scale - other.scale), scaleTolerance));
}

WorldCore::WorldCore() : world_(std::make_unique<b2World>(b2Vec2(0.0f, ToB2(kDefaultGravity)))) {
  world_->SetContactListener(&recorder_);
  world_->SetContactFilter(&filter_);
  world_->SetDestructionListener(this);
  // A default body definition is static at the origin. Joints without a connected body are tied to
  // this body.
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
}

WorldCore::~WorldCore() {
  NewShapesStamp();  // what queries kept of this world is gone with it
  // Components normally leave on disable; whatever is still here must not keep Box2D pointers.
  for (const auto& ref : bodies_)
    if (Rigidbody* b = ref.get()) *b->physics_ = RigidbodyState{};
  for (const auto& ref : colliders_)
    if (Collider* c = ref.get()) *c->physics_ = ColliderState{};
  for (const auto& ref : joints_)
    if (Joint* j = ref.get()) *j->physics_ = JointState{};
  // The world holds raw pointers to this object and its members, so they are taken back before
  // teardown.
  world_->SetDestructionListener(nullptr);
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
}

WorldCore& WorldCore::Current() {
  return PhysicsWorld::Get().core();
}

namespace {

// A chain shape has one box per child, so they are merged. The boxes live in the broad phase and
// exist only while the body is enabled.
b2AABB BoxOf(const b2Fixture& f, int32 children) {
  b2AABB box = f.GetAABB(0);
  for (int32 child = 1; child < children; ++child) box.Combine(f.GetAABB(child));
  return box;
}

}  // namespace

// Returns the fixtures a query with this mask may hit, from a small cache with one list per mask
// and trigger choice. If no shape changed, the list is reused, and after a step only the boxes of
// moving bodies are read again; otherwise it is rebuilt. The reference stays valid, but its
// content can change on a later call.
const WorldCore::QueryFixtures& WorldCore::FixturesOf(std::uint32_t mask, bool triggers) {
  constexpr std::size_t kMaxMasks = 4;
  static std::atomic<std::uint64_t> versions{0};  // shared by every world: a version names one list
  QueryFixtureCache* found = nullptr;
  for (QueryFixtureCache& c : queryFixtures_)
    if (c.mask == mask && c.triggers == triggers) found = &c;
  if (!found) {
    if (queryFixtures_.size() < kMaxMasks) {
      queryFixtures_.reserve(kMaxMasks);  // the answers handed out stay where they are
      found = &queryFixtures_.emplace_back();
    } else {
      // With all places taken, the list that was asked for longest ago gives way to the new mask.
      found = &*std::min_element(queryFixtures_.begin(), queryFixtures_.end(),
                                 [](const QueryFixtureCache& a, const QueryFixtureCache& b) {
                                   return a.askedAt < b.askedAt;
                                 });
      // A stamp the change counter does not reach in practice, so the reused place is rebuilt
      // below.
      found->at = ~std::uint64_t{0};
    }
    found->mask = mask;
    found->triggers = triggers;
  }
  QueryFixtureCache& cache = *found;
  cache.askedAt = ++queryAskings_;
  std::vector<QueryFixture>& list = cache.fixtures.list;
  if (cache.at == shapeChanges_) {
    if (cache.steppedAt != steps_) {
      // Static fixtures come first and do not move in a step: with 10 static and 3 moving entries,
      // only 10 to 12 are refreshed. The version stays the same.
      for (std::size_t i = cache.fixtures.firstMoving; i < list.size(); ++i)
        list[i].box = BoxOf(*list[i].fixture, list[i].children);
      cache.steppedAt = steps_;
    }
    return cache.fixtures;
  }
  cache.at = shapeChanges_;
  cache.steppedAt = steps_;
  // Adding 1 makes the first version 1, so no built list has version 0.
  cache.fixtures.version = versions.fetch_add(1, std::memory_order_relaxed) + 1;
  list.clear();
  cache.fixtures.sides.clear();
  std::vector<QueryFixture> moving;
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsEnabled()) continue;  // no proxies: queries do not see it
    auto& into = body->GetType() == b2_staticBody ? list : moving;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      if (f->IsSensor() && !triggers) continue;
      Collider* c = ColliderOf(*f);
      // Reads the object's present layer, not the one kept in the collider's state.
      if (!c || !((mask >> c->gameObject().layer()) & 1u)) continue;
      const int32 children = f->GetShape()->GetChildCount();
      QueryFixture entry{f, c, BoxOf(*f, children), children};
      // Only static fixtures get sides, because these are stored in world space and would go stale
      // when a body moves.
      if (&into == &list) {
        // An index, unlike a pointer, still holds when the vector of sides grows. It also travels
        // with the entry through the sort below.
        entry.firstSide = static_cast<std::uint32_t>(cache.fixtures.sides.size());
        entry.sides = AppendSides(*f, cache.fixtures.sides);
      }
      into.push_back(entry);
    }
  }
  // Orders the static part by left edge. The moving part is appended unsorted, since its boxes
  // change with the steps.
  std::stable_sort(list.begin(), list.end(), [](const QueryFixture& a, const QueryFixture& b) {
    return a.box.lowerBound.x < b.box.lowerBound.x;
  });
  cache.fixtures.firstMoving = list.size();
  list.insert(list.end(), moving.begin(), moving.end());
  return cache.fixtures;
}

// Adds the sides of a polygon as world-space lines, each a unit normal and its distance from the
// origin along that normal. For a box 1 wide centred at x = 3, the right side is normal (1, 0) and
// distance 3.5. Other shapes add nothing and return 0.
std::uint32_t WorldCore::AppendSides(const b2Fixture& fixture,
                                     std::vector<RaycastBatch::Side>& sides) {
  if (fixture.GetType() != b2Shape::e_polygon) return 0;
  const auto& polygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  for (int32 i = 0; i < polygon.m_count; ++i) {
    const b2Vec2 n = b2Mul(xf.q, polygon.m_normals[i]);
    sides.push_back(RaycastBatch::Side{n.x, n.y, b2Dot(n, b2Mul(xf, polygon.m_vertices[i]))});
  }
  // Sorts only the sides just added, those facing up most first; earlier fixtures' ranges stay
  // untouched.
  std::sort(sides.end() - polygon.m_count, sides.end(),
            [](const RaycastBatch::Side& x, const RaycastBatch::Side& y) { return x.ny > y.ny; });
  return static_cast<std::uint32_t>(polygon.m_count);
}

// The user data holds a packed id, not a pointer, so the result can be null and callers check it.
Collider* WorldCore::ColliderOf(b2Fixture& fixture) {
  return static_cast<Collider*>(ObjectRegistry::Resolve(UnpackId(fixture.GetUserData().pointer)));
}

// ---- bodies -------------------------------------------------------------------------------

void WorldCore::AddBody(Rigidbody& rb) {
  RigidbodyState& s = *rb.physics_;
  const RigidbodyDef& d = rb.def_;
  const Transform& t = rb.transform();
  glm::vec3 position = t.position();
  float angle = glm::radians(t.angleZ());
  if (!Finite(position) || !Finite(angle)) {
    Log::Warning("Rigidbody on '{}' starts at the origin: its pose is not finite",
                 rb.gameObject().name());
    position = glm::vec3(0.0f);
    angle = 0.0f;
  }
  b2BodyDef def;
  def.type = d.isKinematic ? b2_kinematicBody : b2_dynamicBody;
  def.position = ToB2(position);
  def.angle = angle;
  def.linearDamping = d.drag;
  def.angularDamping = d.angularDrag;
  def.gravityScale = d.useGravity ? 1.0f : 0.0f;
  def.fixedRotation = d.freezeRotation;
  def.bullet = d.collisionDetectionMode == CollisionDetectionMode::ContinuousDynamic;
  def.userData.pointer = PackId(rb.id());
  // The index is taken before the push, so it names the place the body is about to get.
  s.world = this;
  s.index = bodies_.size();
  bodies_.emplace_back(&rb);
  rb.transform().Track();
  ++bodyChanges_;
  ShapesChanged();
  s.body = world_->CreateBody(&def);
  s.z = position.z;
  s.spinLimit = std::max(d.maxAngularVelocity, 0.0f);
  // Both poses start equal, so the body shows no movement before its first step.
  s.previous = s.current = BodyPose{glm::vec2(position), glm::degrees(angle)};
  // The new body has no fixtures yet and gets the fallback inertia. The colliders marked below set
  // the mass dirty again when they are rebuilt.
  ApplyMass(rb);
  // Colliders below may belong to this body now, and joints may have waited for it.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
    if (c->physics_->world == this) MarkDirty(*c);
  // A joint that gave up for want of a body gets another try at the next flush.
  for (const auto& ref : joints_)
    if (Joint* j = ref.get(); j && j->physics_->waiting) MarkDirty(*j);
}

void WorldCore::RemoveBody(Rigidbody& rb) {
  RigidbodyState& s = *rb.physics_;
  if (s.world != this) return;
  {
    // Its colliders move to the next body up or become static.
    ContactRecorder::RebuildScope rebuild(recorder_);
    for (const auto& ref : colliders_) {
      Collider* c = ref.get();
      if (!c || c->physics_->attached.get() != &rb) continue;
      // Destroyed directly and not through DestroyFixtures, which would queue this dying body for
      // a mass update.
      for (b2Fixture* f : c->physics_->fixtures) s.body->DestroyFixture(f);
      c->physics_->fixtures.clear();
      // The body pointer is about to dangle. The collider holds no fixtures now, so nothing uses
      // the pointer until Rebuild sets a new one.
      c->physics_->body = nullptr;
      c->physics_->attached.Reset();
      c->physics_->onBodyObject = false;
      MarkDirty(*c);
    }
  }
  world_->DestroyBody(s.body);  // its joints go with it (SayGoodbye)
  // Must come before the state is cleared, because it needs the stored index.
  SwapRemove(bodies_, s.index);
  ++bodyChanges_;
  ShapesChanged();
  // This also clears the world pointer, which makes FindBody pass over the component while it is
  // still on its object.
  s = RigidbodyState{};
}

void WorldCore::SetBodyEnabled(Rigidbody& rb, bool enabled) {
  if (rb.physics_->world != this) return;
  rb.physics_->body->SetEnabled(enabled);
  ShapesChanged();
}

void WorldCore::SetBodyType(Rigidbody& rb) {
  RigidbodyState& s = *rb.physics_;
  if (s.world != this) return;
  {
    // Changing the type makes Box2D drop the body's contacts. The scope marks these ends as a
    // rebuild, not as real separations.
    ContactRecorder::RebuildScope rebuild(recorder_);
    s.body->SetType(rb.def_.isKinematic ? b2_kinematicBody : b2_dynamicBody);
  }
  // SetType recomputes the mass from the fixtures' density, so the mass of the def has to be set
  // again.
  ApplyMass(rb);
}

void WorldCore::MarkMassDirty(Rigidbody& rb) {
  RigidbodyState& s = *rb.physics_;
  // The flag keeps a body in the queue at most once, however many of its colliders change.
  if (s.world != this || s.massDirty) return;
  s.massDirty = true;
  dirtyMasses_.emplace_back(&rb);
  pending_ = true;
}

// Spreads the given mass over the body's solid colliders in proportion to their area. Each
// collider's stored mass data is at density 1 and about the body's origin. The sums give the
// common centre, and the inertia is scaled by the ratio of the real mass to the summed one.
b2MassData WorldCore::MassDataFor(b2Body& body, float mass) {
  b2MassData shapes{0.0f, b2Vec2(0.0f, 0.0f), 0.0f};
  const Collider* last = nullptr;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    // A collider's fixtures sit together in the list; each collider counts once.
    const Collider* c = ColliderOf(*f);
    if (!c || c == last || c->isTrigger()) continue;  // triggers weigh nothing
    last = c;
    const b2MassData& piece = c->physics_->shape;
    shapes.mass += piece.mass;
    shapes.center += piece.mass * piece.center;
    shapes.I += piece.I;
  }
  b2MassData data;
  data.mass = mass;
  float centerInertia = 0.0f;
  if (shapes.mass > 0.0f) {
    data.center = (1.0f / shapes.mass) * shapes.center;
    // Moves the inertia from the origin to the centre of mass, then scales it. A 1 by 1 box
    // centred at (2, 0) has I = 1/6 + 4; taking off 4 leaves 1/6, and a mass of 3 makes it 0.5.
    centerInertia =
        (shapes.I - shapes.mass * b2Dot(data.center, data.center)) * (mass / shapes.mass);
  } else {
    // No solid shape: the inertia of a disc of radius 0.5 units about the origin.
    data.center.SetZero();
    const float r = ToB2(0.5f);
    centerInertia = 0.5f * mass * r * r;
  }
  // Box2D expects the inertia about the body's origin, so the shift is added back with the real
  // mass: 0.5 + 3 * 4 = 12.5 for the box above.
  data.I = centerInertia + mass * b2Dot(data.center, data.center);
  return data;
}

void WorldCore::ApplyMass(Rigidbody& rb) {
  RigidbodyState& s = *rb.physics_;
  s.massDirty = false;
  // Box2D ignores mass data on bodies that are not dynamic. SetBodyType comes back here when the
  // type changes.
  if (s.body->GetType() != b2_dynamicBody) return;
  const b2MassData data = MassDataFor(*s.body, rb.def_.mass);
  s.body->SetMassData(&data);
}

// Moves the transform and the body together. The transform is set even when the body is not in
// this world; the rest is then skipped.
void WorldCore::Teleport(Rigidbody& rb, glm::vec3 position, float angle) {
  RigidbodyState& s = *rb.physics_;
  Transform& t = rb.transform();
  t.SetPositionAndRotation(position, glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
  if (s.world != this) return;
  s.body->SetTransform(ToB2(position), angle);
  ShapesChanged();
  s.body->SetAwake(true);
  s.z = position.z;
  // Setting both poses makes the jump instant, with no movement between the old place and the new.
  s.previous = s.current = BodyPose{glm::vec2(position), glm::degrees(angle)};
  // The body already has this pose, so the next sync need not bring it in again.
  t.ClearChanged();
}

// ---- colliders ----------------------------------------------------------------------------

void WorldCore::AddCollider(Collider& c) {
  ColliderState& s = *c.physics_;
  s.world = this;
  s.index = colliders_.size();
  s.layer = c.gameObject().layer();
  colliders_.emplace_back(&c);
  c.transform().Track();
  // No fixtures are made here; the collider gets its body and shapes at the next flush.
  MarkDirty(c);
}

void WorldCore::RemoveCollider(Collider& c) {
  ColliderState& s = *c.physics_;
  if (s.world != this) return;
  // The fixtures must go first, while the body that holds them still exists.
  DestroyFixtures(c);
  ReleaseStaticBody(c);
  SwapRemove(colliders_, s.index);
  // The flag outlives the reset because leaving the world does not remove the collider's ignored
  // pairs. If it is added again, its fixtures must still carry the flag.
  const bool hasIgnores = s.hasIgnores;
  s = ColliderState{};
  s.hasIgnores = hasIgnores;
}

void WorldCore::MarkDirty(Collider& c) {
  ColliderState& s = *c.physics_;
  if (s.world != this || s.dirty) return;
  s.dirty = true;
  dirtyColliders_.emplace_back(&c);
  pending_ = true;
}

// Takes the shapes away at once, not at the next flush. It opens no RebuildScope itself, so unless
// a caller holds one, the contacts that end here count as real exits.
void WorldCore::Reset(Collider& c) {
  DestroyFixtures(c);
  MarkDirty(c);
}

void WorldCore::Refilter(Collider& c) {
  const ColliderState& s = *c.physics_;
  const b2Filter filter = LayerFilter::FilterFor(s.layer, s.hasIgnores);
  for (b2Fixture* f : s.fixtures) f->SetFilterData(filter);  // refilters its contacts
  // The cached query lists choose fixtures by layer, so they must be rebuilt too.
  ShapesChanged();
}

void WorldCore::RefilterLayers(int layer1, int layer2) {
  for (const auto& ref : colliders_)
    if (Collider* c = ref.get();
        c && (c->physics_->layer == layer1 || c->physics_->layer == layer2))
      Refilter(*c);
}

void WorldCore::IgnorePair(Collider& a, Collider& b, bool ignore) {
  filter_.SetIgnored(a.id(), b.id(), ignore);
  // Both colliders need the flag, because ShouldCollide skips the pair lookup when either lacks
  // it. Ending an ignore leaves the flags set: other pairs may remain, and a needless flag costs
  // only a lookup.
  if (ignore) a.physics_->hasIgnores = b.physics_->hasIgnores = true;
  if (a.physics_->world == this) Refilter(a);
  if (b.physics_->world == this) Refilter(b);
}

void WorldCore::DestroyFixtures(Collider& c) {
  ColliderState& s = *c.physics_;
  // Box2D calls SayGoodbye only for fixtures that die with their body, so the list does not shrink
  // under this loop.
  for (b2Fixture* f : s.fixtures) s.body->DestroyFixture(f);
  s.fixtures.clear();
  ShapesChanged();
  // Destroying fixtures makes Box2D recompute the mass from density, so the body's own mass must
  // be applied again.
  if (Rigidbody* rb = s.attached.get()) MarkMassDirty(*rb);
}

void WorldCore::ReleaseStaticBody(Collider& c) {
  ColliderState& s = *c.physics_;
  // The body of an attached collider belongs to its Rigidbody and must not be destroyed here.
  if (!s.ownsBody) return;
  world_->DestroyBody(s.body);
  ShapesChanged();
  s.body = nullptr;
  s.ownsBody = false;
}

Rigidbody* WorldCore::FindBody(const Collider& c) const {
  // Starts at the collider's own object and climbs, so the nearest body wins. Bodies that are not
  // in this world are passed over.
  for (const GameObject* o = &c.gameObject(); o; o = o->parent())
    for (const auto& component : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->physics_->world == this)
        return rb;
  return nullptr;
}

// Makes the collider's fixtures anew on the body that should hold them now: the nearest
// Rigidbody's, or a static body of its own. The old fixtures go first, while s.body still names
// their holder and s.attached the body whose mass changes.
void WorldCore::Rebuild(Collider& c) {
  ColliderState& s = *c.physics_;
  // Cleared first, so that a change marked during the rebuild is queued again and not lost.
  s.dirty = false;
  {
    ContactRecorder::RebuildScope rebuild(recorder_);
    DestroyFixtures(c);
  }
  const Transform& t = c.transform();
  Rigidbody* rb = FindBody(c);
  if (rb) {
    ReleaseStaticBody(c);
    s.body = rb->physics_->body;
    s.frame = RelativeFrame(t, rb->transform());
  } else {
    Pose pose = PoseOf(t);
    if (!Finite(pose.position) || !Finite(pose.angle)) pose = Pose{glm::vec2(0.0f), 0.0f};
    // A static body made earlier is kept across rebuilds and only moved.
    if (!s.ownsBody) {
      b2BodyDef def;
      def.position = ToB2(pose.position);
      def.angle = pose.angle;
      def.userData.pointer = PackId(c.id());
      s.body = world_->CreateBody(&def);
      s.ownsBody = true;
    } else {
      s.body->SetTransform(ToB2(pose.position), pose.angle);
    }
    // The static body carries the position and angle itself, so the frame holds only the scale.
    s.frame = ColliderFrame{};
    s.frame.scale = glm::vec2(t.lossyScale());
  }
  // Has to be compared before the new attachment is stored on the next line.
  if (s.attached.get() != rb) dispatcher_.AttachmentsChanged();
  s.attached = rb;
  s.onBodyObject = rb && &rb->gameObject() == &c.gameObject();
  s.layer = c.gameObject().layer();
  if (!Finite(s.frame.offset) || !Finite(s.frame.angle) || !Finite(s.frame.scale)) {
    Log::Warning("{} on '{}' makes no shape: its pose or scale is not finite", c.typeName(),
                 c.gameObject().name());
    // The collider stays in the world without fixtures or weight. A later change of its transform
    // can mark it dirty again.
    s.shape = b2MassData{0.0f, b2Vec2(0.0f, 0.0f), 0.0f};
    if (rb) MarkMassDirty(*rb);
    return;
  }

  ColliderShapes shapes(s.frame);
  c.Describe(shapes);
  if (shapes.rejected() > 0)
    Log::Warning("{} on '{}': part of its shape has no area or is not finite and is left out",
                 c.typeName(), c.gameObject().name());
  b2FixtureDef def;
  def.density = c.isTrigger() ? 0.0f : 1.0f;
  def.friction = c.material().friction;
  def.restitution = c.material().bounciness;
  def.isSensor = c.isTrigger();
  def.userData.pointer = PackId(c.id());
  def.filter = LayerFilter::FilterFor(s.layer, s.hasIgnores);
  shapes.CreateFixtures(*s.body, def, s.fixtures);
  ShapesChanged();
  // Kept for MassDataFor, which adds up the colliders of a body without asking the shapes again.
  s.shape = shapes.MassData();
  // FlushPending handles masses after colliders, so this is applied in the same flush.
  if (rb) MarkMassDirty(*rb);
}

// ---- joints -------------------------------------------------------------------------------

void WorldCore::AddJoint(Joint& j) {
  JointState& s = *j.physics_;
  s.world = this;
  s.index = joints_.size();
  joints_.emplace_back(&j);
  jointListsStale_ = true;
  MarkDirty(j);
}

void WorldCore::RemoveJoint(Joint& j) {
  JointState& s = *j.physics_;
  if (s.world != this) return;
  DestroyJoint(j);
  SwapRemove(joints_, s.index);
  jointListsStale_ = true;
  s = JointState{};
}

void WorldCore::MarkDirty(Joint& j) {
  JointState& s = *j.physics_;
  // A broken joint is never made again. Joints already dirty need no check, since the flush scans
  // the whole list and there is no queue to fill twice.
  if (s.world != this || s.broken) return;
  s.dirty = true;
  s.waiting = false;
  jointsDirty_ = true;
  pending_ = true;
}

void WorldCore::DestroyJoint(Joint& j) {
  JointState& s = *j.physics_;
  if (!s.joint) return;
  world_->DestroyJoint(s.joint);
  s.joint = nullptr;
}

// Replaces the Box2D joint with one made from the present poses. If a body it needs is missing,
// the joint is left waiting, and AddBody marks it dirty when a body arrives.
void WorldCore::CreateJoint(Joint& j) {
  JointState& s = *j.physics_;
  s.dirty = false;
  DestroyJoint(j);
  Rigidbody* own = j.gameObject().GetComponent<Rigidbody>();
  if (!own || own->physics_->world != this) {
    s.waiting = true;
    return;
  }
  JointFrame frame;
  frame.world = world_.get();
  frame.bodyB = own->physics_->body;
  Pose a{glm::vec2(0.0f), 0.0f};
  // An empty id means a joint to the world. An id whose body cannot be found is a different case
  // and waits.
  if (j.def_.connectedBody.id().empty()) {
    frame.bodyA = ground_;
  } else {
    Rigidbody* other = j.def_.connectedBody.get();
    if (!other || other->physics_->world != this || other == own) {
      if (other == own)
        Log::Warning("{} on '{}' is connected to its own body", j.typeName(),
                     j.gameObject().name());
      s.waiting = true;
      return;
    }
    frame.bodyA = other->physics_->body;
    a = PoseOf(other->transform());
  }
  const Pose b = PoseOf(own->transform());
  glm::vec2 anchor(j.transform().TransformPoint(j.def_.anchor));
  if (!Finite(anchor)) {
    Log::Warning("{} on '{}' is anchored at its body: its anchor is not finite", j.typeName(),
                 j.gameObject().name());
    anchor = b.position;
  }
  // The same world anchor is expressed in both frames: for an anchor at (2, 0), the ground gets
  // (2, 0) and an unturned body at (1, 0) gets (1, 0), before the change to metres.
  frame.localAnchorA = ToB2(Rotate(anchor - a.position, -a.angle));
  frame.localAnchorB = ToB2(Rotate(anchor - b.position, -b.angle));
  // The angle between the bodies right now becomes the joint's zero, so making it does not twist
  // them.
  frame.referenceAngle = b.angle - a.angle;
  frame.collideConnected = j.def_.enableCollision;
  frame.userData = PackId(j.id());
  s.joint = j.Create(frame);
  s.waiting = false;
}

// Box2D calls this when a joint dies with one of its bodies and then frees it, so the pointer is
// only forgotten. The comparison makes sure that it is still the component's current joint.
void WorldCore::SayGoodbye(b2Joint* joint) {
  if (auto* j =
          static_cast<Joint*>(ObjectRegistry::Resolve(UnpackId(joint->GetUserData().pointer)));
      j && j->physics_->joint == joint) {
    j->physics_->joint = nullptr;
    j->physics_->waiting = true;
  }
}

// Called for fixtures destroyed along with their body; the collider must drop its pointers to
// them.
void WorldCore::SayGoodbye(b2Fixture* fixture) {
  ShapesChanged();
  if (Collider* c = ColliderOf(*fixture)) std::erase(c->physics_->fixtures, fixture);
}

// ---- sync and step ------------------------------------------------------------------------

void WorldCore::FlushPending() {
  // The order matters: rebuilding colliders queues masses, and joints are made last, when the
  // bodies have their shapes and mass.
  if (!pending_) return;
  std::vector<Ref<Collider>> colliders;
  // Working on a swapped-out list lets a rebuild queue more colliders without disturbing this
  // loop; those wait for the next flush.
  colliders.swap(dirtyColliders_);
  for (const auto& ref : colliders)
    if (Collider* c = ref.get(); c && c->physics_->world == this && c->physics_->dirty) Rebuild(*c);
  std::vector<Ref<Rigidbody>> masses;
  masses.swap(dirtyMasses_);
  for (const auto& ref : masses)
    if (Rigidbody* rb = ref.get(); rb && rb->physics_->world == this && rb->physics_->massDirty)
      ApplyMass(*rb);
  if (jointsDirty_) {
    // Cleared before the loop, so a joint marked dirty meanwhile sets it again.
    jointsDirty_ = false;
    for (std::size_t i = 0; i < joints_.size(); ++i)
      if (Joint* j = joints_[i].get(); j && j->physics_->dirty) CreateJoint(*j);
  }
  pending_ = !dirtyColliders_.empty() || !dirtyMasses_.empty() || jointsDirty_;
}

// Finds the cheapest way to follow a change. A new layer only refilters, a moved static collider
// only moves its body, and a new parent body, frame or scale needs a full rebuild.
void WorldCore::CheckCollider(Collider& c) {
  ColliderState& s = *c.physics_;
  const Transform& t = TransformOf(c);
  if (const int layer = c.gameObject().layer(); layer != s.layer) {
    s.layer = layer;
    Refilter(c);
  }
  if (!t.hasChanged() || s.dirty) return;
  Rigidbody* rb = FindBody(c);
  if (rb != s.attached.get()) {
    MarkDirty(c);
  } else if (rb) {
    // A collider that moved along with its body keeps its relative frame and needs nothing.
    if (!RelativeFrame(t, rb->transform()).SameAs(s.frame)) MarkDirty(c);
  } else if (s.ownsBody) {
    ColliderFrame frame;
    frame.scale = glm::vec2(t.lossyScale());
    if (!frame.SameAs(s.frame)) {
      MarkDirty(c);
      return;
    }
    const Pose pose = PoseOf(t);
    // With a pose that is not finite, the static body stays where it was.
    if (Finite(pose.position) && Finite(pose.angle)) {
      s.body->SetTransform(ToB2(pose.position), pose.angle);
      ShapesChanged();
    }
  }
}

void WorldCore::CheckBody(Rigidbody& rb) {
  RigidbodyState& s = *rb.physics_;
  const Transform& t = TransformOf(rb);
  if (!t.hasChanged()) return;
  const glm::vec3 position = t.position();
  const float angle = glm::radians(t.angleZ());
  if (!Finite(position) || !Finite(angle)) {
    Log::Warning("Rigidbody on '{}' was not moved: its new pose is not finite",
                 rb.gameObject().name());
    return;
  }
  // Taken before the test below, because a change in z alone means nothing to Box2D but must still
  // be written back.
  s.z = position.z;
  const b2Vec2 target = ToB2(position);
  // The distance is squared, so the limit is a millionth of a metre. Smaller differences neither
  // move nor wake the body.
  if (b2DistanceSquared(target, s.body->GetPosition()) < 1e-12f &&
      std::abs(WrapRadians(angle - s.body->GetAngle())) < 1e-6f)
    return;
  s.body->SetTransform(target, angle);
  ShapesChanged();
  s.body->SetAwake(true);  // a sleeping body put in mid-air falls
  s.previous = s.current = BodyPose{glm::vec2(position), glm::degrees(angle)};
}

void WorldCore::SyncChanges() {
  // Flushes first, so that the checks below compare against up-to-date frames. The second flush
  // builds what the checks marked.
  FlushPending();
  // The counter covers all transforms, so when nothing moved the sync ends without visiting a
  // single collider or body.
  if (syncedAt_ == Transform::changeCount()) return;
  // A collider on its body's own object leaves the transform's flag to the body, checked next.
  for (std::size_t i = 0; i < colliders_.size(); ++i)
    if (Collider* c = colliders_[i].get()) {
      CheckCollider(*c);
      if (!c->physics_->onBodyObject) TransformOf(*c).ClearChanged();
    }
  for (std::size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* rb = bodies_[i].get()) {
      CheckBody(*rb);
      TransformOf(*rb).ClearChanged();
    }
  FlushPending();
  syncedAt_ = Transform::changeCount();
}

void WorldCore::QueueMove(Rigidbody& rb) {
  RigidbodyState& s = *rb.physics_;
  if (s.world != this || s.moveQueued) return;
  s.moveQueued = true;
  movers_.emplace_back(&rb);
}

// Box2D has no call to move a body to a place during a step, so the target becomes a velocity that
// covers the way in one step: 0.2 metres in 0.02 seconds is 10 metres per second.
void WorldCore::BeginMoves(float dt) {
  for (const auto& ref : movers_) {
    Rigidbody* rb = ref.get();
    if (!rb || !rb->physics_->body) continue;
    RigidbodyState& s = *rb->physics_;
    // Saved even without a target for it; EndMoves restores only the velocity that was replaced.
    s.velocityBeforeMove = s.body->GetLinearVelocity();
    s.angularVelocityBeforeMove = s.body->GetAngularVelocity();
    if (s.moveTo)
      s.body->SetLinearVelocity((1.0f / dt) * (ToB2(*s.moveTo) - s.body->GetPosition()));
    if (s.turnTo) s.body->SetAngularVelocity(WrapRadians(*s.turnTo - s.body->GetAngle()) / dt);
  }
}

void WorldCore::EndMoves() {
  for (const auto& ref : movers_) {
    Rigidbody* rb = ref.get();
    if (!rb) continue;
    RigidbodyState& s = *rb->physics_;
    if (s.body) {
      if (s.moveTo) s.body->SetLinearVelocity(s.velocityBeforeMove);
      if (s.turnTo) s.body->SetAngularVelocity(s.angularVelocityBeforeMove);
    }
    // The targets last for one step and are cleared even if the body has gone, so that a new move
    // can be queued.
    s.moveTo.reset();
    s.turnTo.reset();
    s.moveQueued = false;
  }
  movers_.clear();
}

void WorldCore::SortWriteOrder() {
  writeOrder_.clear();
  for (const auto& ref : bodies_)
    if (Rigidbody* rb = ref.get()) {
      GameObject& object = rb->gameObject();
      writeOrder_.push_back(PoseWrite{DepthOf(object), object.parent(), rb->physics_.get(),
                                      rb->physics_->body, &object.transform()});
    }
  // Parents before children, so that a child keeps its own pose; siblings side by side, so
  // that they share their parent's inverse.
  std::sort(writeOrder_.begin(), writeOrder_.end(), [](const PoseWrite& a, const PoseWrite& b) {
    return a.depth != b.depth ? a.depth < b.depth
                              : std::less<const GameObject*>()(a.parent, b.parent);
  });
  // The order holds raw pointers to state, body and transform. AddBody and RemoveBody advance
  // bodyChanges_, so a stale list is sorted again before it is used.
  writeOrderAt_ = bodyChanges_;
  writeOrderParentsAt_ = Transform::parentChanges();
}

bool WorldCore::WriteOrderHolds() const {
  // A body's place changes only when bodies come and go or an object moves to another parent.
  return writeOrderAt_ == bodyChanges_ && writeOrderParentsAt_ == Transform::parentChanges();
}

// Copies the solver's result into the transforms. Parents are written before their children, so a
// child's local pose is worked out against its parent's new place.
void WorldCore::WritePoses() {
  const std::uint64_t changesBefore = Transform::changeCount();
  if (!WriteOrderHolds()) SortWriteOrder();
  // Siblings sit side by side in the order, so one remembered parent is enough to compute each
  // inverse once.
  const GameObject* cachedParent = nullptr;
  glm::mat4 toParent(1.0f);
  glm::quat parentInverse(1.0f, 0.0f, 0.0f, 0.0f);
  bool disabledMoved = false;  // a disabled body whose transform moved with a parent
  for (const PoseWrite& write : writeOrder_) {
    b2Body& body = *write.body;
    Transform& t = *write.transform;
    if (!body.IsEnabled()) {
      disabledMoved = disabledMoved || t.hasChanged();
      continue;
    }
    RigidbodyState& s = *write.state;
    // Limits the spin and keeps its direction: with a limit of 7, a spin of -9 becomes -7. A limit
    // of 0 stops it.
    if (const float w = body.GetAngularVelocity(); std::abs(w) > s.spinLimit)
      body.SetAngularVelocity(std::copysign(s.spinLimit, w));
    // Done even for sleeping bodies, so that the two poses become equal once a body rests.
    s.previous = s.current;
    s.current = BodyPose{FromB2(body.GetPosition()), glm::degrees(body.GetAngle())};
    // A sleeping body still needs a write when a moved parent carried its transform along; this
    // puts it back where Box2D has it.
    if (!body.IsAwake() && !t.hasChanged()) continue;
    const glm::vec3 position(s.current.position, s.z);
    const glm::quat rotation = TurnAboutZ(body.GetTransform().q);
    if (!write.parent) {
      t.SetLocalPositionAndRotation(position, rotation);
    } else {
      if (write.parent != cachedParent) {
        cachedParent = write.parent;
        toParent = write.parent->transform().worldToLocalMatrix();
        parentInverse = glm::inverse(write.parent->transform().rotation());
      }
      t.SetLocalPositionAndRotation(glm::vec3(toParent * glm::vec4(position, 1.0f)),
                                    parentInverse * rotation);
    }
    // Otherwise the next sync would take this write for a move made by the game.
    t.ClearChanged();
  }
  // When only these writes moved transforms since the step's sync, the next sync has nothing
  // to bring in: every body's flag is clear again, and a collider below a body keeps its place
  // on that body whatever the body does.
  if (syncedAt_ == changesBefore && !disabledMoved) syncedAt_ = Transform::changeCount();
}

// Gathers the joints that need work in every step, so the others cost nothing. The lists hold raw
// pointers, so AddJoint and RemoveJoint mark them stale.
void WorldCore::RefreshJointLists() {
  if (!jointListsStale_) return;
  jointListsStale_ = false;
  steppedJoints_.clear();
  breakableJoints_.clear();
  for (const auto& ref : joints_)
    if (Joint* j = ref.get()) {
      if (j->NeedsBeforeStep()) steppedJoints_.push_back(j);
      const JointDef& d = j->def_;
      // A joint with both limits infinite cannot break and is left out.
      if (!std::isinf(d.breakForce) || !std::isinf(d.breakTorque))
        breakableJoints_.push_back(Breakable{j, j->physics_.get(), d.breakForce, d.breakTorque});
    }
}

// Finds all overloaded joints before breaking any, because OnJointBreak runs game code that may
// change the joint lists. From there on the joints are held by Ref.
void WorldCore::BreakJoints() {
  RefreshJointLists();
  std::vector<std::pair<Ref<Joint>, float>> broken;
  for (const Breakable& b : breakableJoints_) {
    const b2Joint* joint = b.state->joint;
    if (!joint) continue;
    // Box2D keeps impulses, so it needs the inverse of the step's length to give a force.
    const float force = glm::length(FromB2(joint->GetReactionForce(lastInvDt_)));
    const float torque = TorqueFromB2(b.joint->BreakingTorque(lastInvDt_));
    if (force > b.force)
      broken.emplace_back(b.joint, force);
    else if (torque > b.torque)
      broken.emplace_back(b.joint, torque);
  }
  for (const auto& [ref, force] : broken) {
    Joint* j = ref.get();
    if (!j) continue;
    DestroyJoint(*j);
    // Keeps MarkDirty from making the joint again while it waits to be destroyed.
    j->physics_->broken = true;
    std::vector<Ref<Component>> receivers;
    // Copied first, because a receiver may add or remove components on this object.
    for (const auto& c : j->gameObject().components()) receivers.emplace_back(c.get());
    for (const auto& r : receivers)
      if (Component* c = r.get(); c && c->isActiveAndEnabled())
        Engine::SafeCall(*c, "OnJointBreak", [&, f = force] { c->OnJointBreak(f); });
    // A receiver may already have destroyed the joint.
    if (Joint* still = ref.get()) Object::Destroy(still);
  }
}

// Runs one fixed step; dt must be above 0, since its inverse is taken. Game code hears about
// contacts last, when the poses are written and Box2D's world is no longer locked.
void WorldCore::Step(float dt) {
  SyncTransforms();
  RefreshJointLists();
  for (Joint* j : steppedJoints_)
    if (j->physics_->joint) j->BeforeStep(dt);
  BeginMoves(dt);
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  ++steps_;  // moves the boxes of bodies that are not static
  lastInvDt_ = 1.0f / dt;
  // Restores the old velocities before the poses are written and the spin limit is applied, so a
  // move target leaves no lasting speed.
  EndMoves();
  if (recorder_.TakeFailure()) Log::Error("Physics: contact records were lost (out of memory)");
  WritePoses();
  BreakJoints();
  dispatcher_.Dispatch(*world_, recorder_);
}

}  // namespace engine
