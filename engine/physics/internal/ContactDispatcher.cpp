/*
 * Keeps one entry per touching collider pair and calls the components on both sides once the step
 * is over. Dispatch applies the recorded events to pairs_ and queues enters and exits as notices,
 * then compacts the pairs, renews their listener masks, gathers points and impulses, and at last
 * delivers the notices and then the stays. Queued notices hold ids and offsets, since pairs_ and
 * points_ may move as they grow. The order matters: gathering relies on fresh masks and on an
 * index_ that matches pairs_, and late description needs the impulses until the last call.
 */
#include "engine/physics/internal/ContactDispatcher.h"

#include "engine/core/ContactListeners.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/PhysicsState.h"

namespace engine {
namespace {

// The cast is unchecked, so pass only ids of colliders. A null result stays null, and callers test
// for it because a collider may be gone by the time its events are handled.
Collider* Resolve(ObjectId id) {
  return static_cast<Collider*>(ObjectRegistry::Resolve(id));
}

// Gives the same key whichever fixture Box2D calls A: packed ids 7 and 3 yield {3, 7} in either
// order.
std::pair<std::uint64_t, std::uint64_t> KeyOf(ObjectId a, ObjectId b) {
  const std::uint64_t ia = PackId(a), ib = PackId(b);
  return ib < ia ? std::pair{ib, ia} : std::pair{ia, ib};
}

// The contact's touching points, the normal from the pair's first collider to its second
// (fixture A's collider is the first when `aFirst`).
template <class Point>
[[gnu::always_inline]] inline void AppendPoints(b2Contact& contact, bool aFirst,
                                                std::vector<Point>& out) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // Box2D's normal points from fixture A to fixture B, so it is turned round when A belongs to the
  // pair's second collider.
  const b2Vec2 normal = aFirst ? manifold.normal : -manifold.normal;
  for (int i = 0; i < contact.GetManifold()->pointCount; ++i)
    out.push_back(Point{manifold.points[i], normal, manifold.separations[i]});
}

// The touching solid contacts of the world, each with its fixtures' collider ids.
template <class F>
[[gnu::always_inline]] inline void ForEachSolidTouch(b2World& world, const F& visit) {
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D's list also holds contacts whose bounding boxes merely overlap, hence the touching
    // test.
    if (!contact->IsTouching() || contact->GetFixtureA()->IsSensor() ||
        contact->GetFixtureB()->IsSensor())
      continue;
    visit(*contact, UnpackId(contact->GetFixtureA()->GetUserData().pointer),
          UnpackId(contact->GetFixtureB()->GetUserData().pointer));
  }
}

b2Vec2 ImpulseOnSecond(const ContactImpulseRecord& record, ObjectId first) {
  // The two sides get equal and opposite impulses: when A is the pair's first collider, B is the
  // second and onB stands; otherwise the second is A, which got -onB.
  return record.colliderA == first ? record.onB : -record.onB;
}

// Calls the components of `object` whose type overrides a callback of `phase`: the others
// would only run the empty default.
template <class F>
void SendToComponents(std::vector<Component*>& scratch, GameObject& object, std::uint8_t phase,
                      const char* what, const F& call) {
  // A copy first: a callback may add components. None is deleted before the frame's end.
  scratch.clear();
  for (const auto& c : object.components())
    if (c->takesPart(phase)) scratch.push_back(c.get());
  for (Component* component : scratch) {
    // Tested right before each call and not while copying, since a callback earlier in the list
    // may have destroyed or disabled this component or its object.
    if (component->pendingDestroy() || !component->enabled() ||
        !component->gameObject().activeInHierarchy())
      continue;
    Engine::SafeCall(*component, what, [&] { call(*component); });
  }
}

// Whether a component of one of the objects overrides a callback of `phase`.
bool Listens(GameObject* const (&objects)[2], std::uint8_t phase) {
  for (const GameObject* object : objects)
    if (object)
      for (const auto& c : object->components())
        if (c->takesPart(phase)) return true;
  return false;
}

}  // namespace

void ContactDispatcher::Dispatch(b2World& world, ContactRecorder& recorder) {
  ++round_;
  notices_.clear();
  points_.clear();
  recorder.TakeEvents(events_);
  for (const ContactEvent& event : events_) Apply(event);
  // Pairs whose shapes were rebuilt and that did not touch again in this step have ended.
  for (Pair& pair : pairs_) {
    // Waits until all events are applied, because a begin later in the list can still take a lost
    // pair up again.
    if (pair.ended || !pair.lost || pair.touching > 0) continue;
    PushNotice(Kind::Exit, pair.sensor, pair.first, pair.second, {0.0f, 0.0f}, {0.0f, 0.0f});
    End(pair);
  }
  // Has to come before Gather and DeliverStays, which walk pairs_ without testing `ended`.
  DropEnded();
  RefreshListeners();
  Gather(world, recorder);
  world_ = &world;
  recorder_ = &recorder;
  for (Notice& notice : notices_) Deliver(notice);
  DeliverStays();
  world_ = nullptr;
  recorder_ = nullptr;
  // Cleared only after the last call, as DescribeLate may read the records during any delivery.
  recorder.impulses().clear();
}

bool ContactDispatcher::MadeBefore(ObjectId a, ObjectId b) {
  const Collider* ca = Resolve(a);
  const Collider* cb = Resolve(b);
  // With one collider gone there is no sequence to compare, so the packed ids still give a
  // definite order.
  return ca && cb ? ca->sequence_ < cb->sequence_ : PackId(a) < PackId(b);
}

ContactDispatcher::Pair* ContactDispatcher::Find(const Key& key) {
  const auto it = index_.find(key);
  // The pointer goes into pairs_ and holds only until a pair is added or DropEnded runs.
  return it == index_.end() ? nullptr : &pairs_[it->second];
}

void ContactDispatcher::End(Pair& pair) {
  // Only the index entry goes now; the pair keeps its slot so that the positions index_ holds for
  // the others stay right. If the same colliders touch again in this step, they get a new pair at
  // the back.
  index_.erase(pair.key);
  pair.ended = true;
  ++ended_;
}

void ContactDispatcher::DropEnded() {
  if (ended_ == 0) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (pairs_[i].ended) continue;
    if (kept != i) {
      pairs_[kept] = std::move(pairs_[i]);
      // A pair that moves down takes its index entry along. With pairs A, B (ended), C, the third
      // moves from slot 2 to slot 1, index_ for C becomes 1, and two pairs are kept.
      index_[pairs_[kept].key] = static_cast<std::uint32_t>(kept);
    }
    ++kept;
  }
  pairs_.resize(kept);
  ended_ = 0;
}

std::uint8_t ContactDispatcher::ListenersOf(ObjectId id) {
  const Collider* collider = Resolve(id);
  if (!collider) return 0;
  const Rigidbody* body = collider->physics_->attached.get();
  std::uint8_t phases = 0;
  // When the body sits on the collider's own object, that object is looked at twice, which does no
  // harm because the phases are only or-ed together.
  for (const GameObject* object : {&collider->gameObject(), body ? &body->gameObject() : nullptr})
    if (object)
      for (const auto& c : object->components())
        for (const std::uint8_t phase :
             {kPhaseCollisionEnter, kPhaseCollisionStay, kPhaseCollisionExit})
          if (c->takesPart(phase)) phases |= phase;
  return phases;
}

std::uint8_t ContactDispatcher::PhaseOf(Kind kind) {
  return kind == Kind::Enter  ? kPhaseCollisionEnter
         : kind == Kind::Stay ? kPhaseCollisionStay
                              : kPhaseCollisionExit;
}

std::uint64_t ContactDispatcher::listenerCount() const {
  // A mask is trusted only while this sum equals the `at` stored with it, so a new listener or a
  // moved collider makes the masks of all pairs stale at once.
  return ContactListeners::added() + attachments_;
}

void ContactDispatcher::RefreshListeners() {
  const std::uint64_t now = listenerCount();
  for (Pair& pair : pairs_) {
    // A fresh pair has `at` at the largest value, so it is looked up on its first round. Sensor
    // pairs carry no masks; DeliverTrigger looks for listeners itself.
    if (pair.listeners.at == now || pair.sensor) continue;
    pair.listeners.first = ListenersOf(pair.first);
    pair.listeners.second = ListenersOf(pair.second);
    pair.listeners.at = now;
  }
}

void ContactDispatcher::PushNotice(Kind kind, bool sensor, ObjectId first, ObjectId second,
                                   b2Vec2 velocityFirst, b2Vec2 velocitySecond) {
  Notice& notice = notices_.emplace_back();
  notice.kind = kind;
  notice.sensor = sensor;
  notice.first = first;
  notice.second = second;
  notice.velocityFirst = velocityFirst;
  notice.velocitySecond = velocitySecond;
  // Points pushed right after this call belong to this notice; the caller then sets pointCount. It
  // is an offset and not a pointer because points_ may reallocate.
  notice.pointStart = points_.size();
}

void ContactDispatcher::Apply(const ContactEvent& event) {
  const Key key = KeyOf(event.colliderA, event.colliderB);
  if (event.kind == ContactEvent::Kind::Begin) {
    // The slot offered is the one the next emplace_back fills, so a pair that was made must be
    // appended before anything else is.
    const auto [slot, made] = index_.try_emplace(key, static_cast<std::uint32_t>(pairs_.size()));
    if (made) {
      Pair& fresh = pairs_.emplace_back();
      fresh.key = key;
      const bool aFirst = MadeBefore(event.colliderA, event.colliderB);
      fresh.first = aFirst ? event.colliderA : event.colliderB;
      fresh.second = aFirst ? event.colliderB : event.colliderA;
    }
    Pair& pair = pairs_[slot->second];
    // Only the first fixture contact enters. If three fixtures of a capsule touch, the count goes
    // 1, 2, 3 with one enter, and back through 2 and 1 to 0 with one exit.
    if (pair.touching++ > 0) return;
    if (pair.lost) {
      pair.lost = false;
      if (pair.sensor == event.sensor) return;  // the same contact, on rebuilt shapes
      // The rebuild turned a solid pair into a trigger or the reverse: the old kind exits here,
      // while pair.sensor still holds it, and the new kind enters below.
      PushNotice(Kind::Exit, pair.sensor, pair.first, pair.second, {0.0f, 0.0f}, {0.0f, 0.0f});
    }
    pair.sensor = event.sensor;
    // Keeps DeliverStays from sending a stay in the step of the enter. A pair taken up again after
    // a rebuild returned above with its old round, so it does get its stay.
    pair.enteredRound = round_;
    // Box2D's A and B need not match the pair's first and second, so velocities and normal are
    // swapped to the pair's order.
    const bool swap = event.colliderA != pair.first;
    PushNotice(Kind::Enter, event.sensor, pair.first, pair.second,
               swap ? event.velocityB : event.velocityA, swap ? event.velocityA : event.velocityB);
    const ContactSnapshot& shot = event.snapshot;
    const b2Vec2 normal = swap ? -shot.normal : shot.normal;
    for (int i = 0; i < shot.pointCount; ++i)
      points_.push_back(Point{shot.points[i], normal, shot.separations[i]});
    notices_.back().pointCount = static_cast<std::size_t>(shot.pointCount);
    return;
  }
  Pair* pair = Find(key);
  if (!pair) return;
  if (pair->touching > 0) --pair->touching;
  if (pair->touching > 0) return;
  // The end of the last contact is held back here: a begin later in the step clears `lost`, and
  // otherwise Dispatch sends the exit.
  if (event.rebuild) {
    pair->lost = true;
    return;
  }
  PushNotice(Kind::Exit, pair->sensor, pair->first, pair->second, {0.0f, 0.0f}, {0.0f, 0.0f});
  End(*pair);
}

void ContactDispatcher::Gather(b2World& world, ContactRecorder& recorder) {
  for (Pair& pair : pairs_) {
    pair.points.clear();
    pair.impulseOnSecond.SetZero();
  }
  ForEachSolidTouch(world, [&](b2Contact& contact, ObjectId a, ObjectId b) {
    Pair* pair = Find(KeyOf(a, b));
    // Only stays use these points; an enter already has its own from the event's snapshot.
    if (!pair || !(pair->listeners.either() & kPhaseCollisionStay)) return;
    AppendPoints(contact, a == pair->first, pair->points);
  });
  for (const ContactImpulseRecord& record : recorder.impulses()) {
    Pair* pair = Find(KeyOf(record.colliderA, record.colliderB));
    if (!pair || !(pair->listeners.either() & (kPhaseCollisionEnter | kPhaseCollisionStay)))
      continue;
    // Sums over all fixtures and solves of the pair. A record with the first collider as A and onB
    // (0, 3), and one with it as B and onB (0, -2), add up to (0, 5).
    pair->impulseOnSecond += ImpulseOnSecond(record, pair->first);
  }
  for (Notice& notice : notices_) {
    if (notice.kind != Kind::Enter) continue;
    const Pair* pair = Find(KeyOf(notice.first, notice.second));
    // An enter whose pair has ended within the step keeps its default listeners, whose `at` is out
    // of date, so Deliver looks for receivers itself. The same goes for exits, which this loop
    // skips.
    if (!pair) continue;
    notice.impulseOnSecond = pair->impulseOnSecond;
    // Trigger calls carry no points or impulse, so a sensor pair counts as described from the
    // start.
    notice.described = pair->sensor || (pair->listeners.either() & kPhaseCollisionEnter);
    notice.listeners = pair->listeners;
  }
}

// Does for a single pair what Gather skipped. It reads world_ and recorder_, so it may run only
// during the deliveries of Dispatch.
void ContactDispatcher::DescribeLate(Notice& notice) {
  // Set first so that the second side of the pair reuses the result.
  notice.described = true;
  const Key key = KeyOf(notice.first, notice.second);
  notice.impulseOnSecond.SetZero();
  for (const ContactImpulseRecord& record : recorder_->impulses())
    if (KeyOf(record.colliderA, record.colliderB) == key)
      notice.impulseOnSecond += ImpulseOnSecond(record, notice.first);
  if (notice.kind != Kind::Stay) return;
  std::vector<Point>& points = *notice.pairPoints;
  points.clear();
  ForEachSolidTouch(*world_, [&](b2Contact& contact, ObjectId a, ObjectId b) {
    if (KeyOf(a, b) == key) AppendPoints(contact, a == notice.first, points);
  });
}

void ContactDispatcher::DeliverStays() {
  for (Pair& pair : pairs_) {
    if (pair.touching == 0 || pair.enteredRound == round_) continue;
    Notice notice;
    notice.kind = Kind::Stay;
    notice.sensor = pair.sensor;
    notice.first = pair.first;
    notice.second = pair.second;
    notice.impulseOnSecond = pair.impulseOnSecond;
    // Points straight into the pair, which is sound only because pairs_ does not change while the
    // calls are made.
    notice.pairPoints = &pair.points;
    notice.described = pair.sensor || (pair.listeners.either() & kPhaseCollisionStay);
    notice.listeners = pair.listeners;
    Deliver(notice);
  }
}

void ContactDispatcher::Deliver(Notice& notice) {
  Collider* first = Resolve(notice.first);
  Collider* second = Resolve(notice.second);
  if (notice.sensor) {
    if (!first || !second) return;  // a trigger call needs both colliders
    DeliverTrigger(notice, *first, *second);
    DeliverTrigger(notice, *second, *first);
    return;
  }
  const std::uint8_t phase = PhaseOf(notice.kind);
  // A side known to have nobody for this call is passed over, unless a listener may have
  // come since (a call before this one may have added one); one known to have a listener needs
  // no look (if it has gone since, the call finds nobody to tell).
  auto deliver = [&](std::uint8_t side, Collider& self, Collider* other, bool toFirst) {
    // Worked out anew for each side, so a listener added by a callback on the first side is still
    // found for the second.
    const bool current = notice.listeners.at == listenerCount();
    if (current && !(side & phase)) return;
    DeliverCollision(notice, self, other, toFirst, current);
  };
  // A collision is still told to the side that remains when the other collider is gone; that side
  // then gets a null `other`.
  if (first) deliver(notice.listeners.first, *first, second, true);
  if (second) deliver(notice.listeners.second, *second, first, false);
}

void ContactDispatcher::DeliverCollision(Notice& notice, Collider& self, Collider* other,
                                         bool toFirst, bool listens) {
  const std::uint8_t phase = PhaseOf(notice.kind);
  const Ref<Rigidbody> body = self.physics_->attached;
  GameObject* objects[2] = {&self.gameObject(), body ? &body->gameObject() : nullptr};
  // With collider and body on one object, its components must be called once, not twice.
  if (objects[1] == objects[0]) objects[1] = nullptr;
  if (!listens && !Listens(objects, phase)) return;  // nobody to tell: it is not described
  if (!notice.described) DescribeLate(notice);

  auto velocityOf = [&](const Collider* c, b2Vec2 recorded) {
    // An enter uses the velocities recorded when contact began, since the solver has changed them
    // by now. Stays and exits read the bodies as they are, with zero for a missing body.
    if (notice.kind == Kind::Enter) return recorded;
    const b2Body* b2 = c ? c->physics_->body : nullptr;
    return b2 ? b2->GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
  };
  const b2Vec2 velocitySelf =
      velocityOf(&self, toFirst ? notice.velocityFirst : notice.velocitySecond);
  const b2Vec2 velocityOther =
      velocityOf(other, toFirst ? notice.velocitySecond : notice.velocityFirst);

  // One shared object, refilled for each side so its contact buffer is reused; its contents hold
  // for a single delivery.
  Collision& c = collision_;
  c.collider = other;
  c.rigidbody = other ? other->physics_->attached : Ref<Rigidbody>();
  c.gameObject = other ? &other->gameObject() : nullptr;
  // The other's velocity as seen from the receiver: self at (2, 0) and other at (-1, 0) give (-3,
  // 0).
  c.relativeVelocity = FromB2(velocityOther - velocitySelf, 0.0f);
  c.impulse = FromB2(toFirst ? -notice.impulseOnSecond : notice.impulseOnSecond, 0.0f);
  c.contacts.clear();
  // Taken after DescribeLate, which may refill the pair's vector and so move its data.
  const Point* points =
      notice.pairPoints ? notice.pairPoints->data() : points_.data() + notice.pointStart;
  const std::size_t pointCount = notice.pairPoints ? notice.pairPoints->size() : notice.pointCount;
  for (std::size_t i = 0; i < pointCount; ++i) {
    const Point& p = points[i];
    ContactPoint point;
    point.point = FromB2(p.point, 0.0f);
    // The normal each side sees points toward itself: a stored (1, 0) from first to second reaches
    // the first as (-1, 0) and the second unchanged.
    point.normal =
        glm::vec3(toFirst ? -p.normal.x : p.normal.x, toFirst ? -p.normal.y : p.normal.y, 0.0f);
    point.separation = FromB2(p.separation);
    point.thisCollider = &self;
    c.contacts.push_back(point);
  }

  for (GameObject* object : objects) {
    if (!object) continue;
    switch (notice.kind) {
      case Kind::Enter:
        SendToComponents(receivers_, *object, phase, "OnCollisionEnter",
                         [&](Component& r) { r.OnCollisionEnter(c); });
        break;
      case Kind::Stay:
        SendToComponents(receivers_, *object, phase, "OnCollisionStay",
                         [&](Component& r) { r.OnCollisionStay(c); });
        break;
      case Kind::Exit:
        SendToComponents(receivers_, *object, phase, "OnCollisionExit",
                         [&](Component& r) { r.OnCollisionExit(c); });
        break;
    }
  }
}

void ContactDispatcher::DeliverTrigger(const Notice& notice, Collider& receiver, Collider& other) {
  const Ref<Rigidbody> body = receiver.physics_->attached;
  GameObject* objects[2] = {&receiver.gameObject(), body ? &body->gameObject() : nullptr};
  if (objects[1] == objects[0]) objects[1] = nullptr;
  if (!Listens(objects, kPhaseTriggers)) return;
  const Ref<Collider> otherRef = &other;
  for (GameObject* object : objects) {
    if (!object) continue;
    SendToComponents(receivers_, *object, kPhaseTriggers, "OnTrigger", [&](Component& r) {
      // Fetched again for each receiver, because an earlier callback may have made the other
      // collider go away.
      Collider* o = otherRef.get();
      if (!o) return;
      switch (notice.kind) {
        case Kind::Enter:
          r.OnTriggerEnter(*o);
          break;
        case Kind::Stay:
          r.OnTriggerStay(*o);
          break;
        case Kind::Exit:
          r.OnTriggerExit(*o);
          break;
      }
    });
  }
}

}  // namespace engine
