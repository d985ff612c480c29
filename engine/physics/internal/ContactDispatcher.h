#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/physics/Collision.h"
#include "engine/physics/internal/ContactRecorder.h"

namespace engine {

class Collider;
class Component;
class GameObject;

// Turns what the recorder saw in a step into collision and trigger enter, stay and exit calls,
// counted per collider pair (a capsule of several fixtures enters once). Runs after the step,
// outside Box2D; a pair whose shapes were only rebuilt goes on without an exit and an enter.
// A pair's touching points and impulse are worked out only when a component on either side
// overrides the call they go to; one that starts listening during the calls of a step is
// described then, from the world as it stands.
class ContactDispatcher {
 public:
  void Dispatch(b2World& world, ContactRecorder& recorder);
  // A collider now sits on another body (or on none), so other objects may hear its contacts.
  void AttachmentsChanged() { ++attachments_; }

 private:
  struct Point {
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};  // from the pair's first collider to its second
    float separation = 0.0f;
  };
  // The collision phases each side of a pair takes part in, as of listenerCount() `at`.
  struct Listeners {
    std::uint8_t first = 0, second = 0;
    std::uint64_t at = ~std::uint64_t{0};
    std::uint8_t either() const { return first | second; }
  };
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // the colliders' packed ids, low first
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return static_cast<std::size_t>(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
    }
  };
  struct Pair {
    Key key;
    ObjectId first, second;  // first: the collider made first
    bool ended = false;      // to be dropped from pairs_
    bool sensor = false;
    int touching = 0;   // fixture contacts of the pair now touching
    bool lost = false;  // ended by a rebuild; an exit unless it touches again in this step
    std::uint64_t enteredRound = 0;
    std::vector<Point> points;  // gathered this round
    b2Vec2 impulseOnSecond{0.0f, 0.0f};
    Listeners listeners;
  };
  enum class Kind : std::uint8_t { Enter, Stay, Exit };
  struct Notice {
    Kind kind = Kind::Enter;
    bool sensor = false;
    ObjectId first, second;
    b2Vec2 velocityFirst{0.0f, 0.0f}, velocitySecond{0.0f, 0.0f};
    b2Vec2 impulseOnSecond{0.0f, 0.0f};
    std::size_t pointStart = 0, pointCount = 0;  // in points_
    std::vector<Point>* pairPoints = nullptr;    // a stay's points instead: its pair's
    bool described = true;                       // its points and impulse are filled in
    Listeners listeners;                         // of its pair, when known
  };
  // Whether collider `a` was made before `b` (by id when one is gone).
  static bool MadeBefore(ObjectId a, ObjectId b);
  Pair* Find(const Key& key);
  void End(Pair& pair);
  // Drops the ended pairs, keeping the others in their order.
  void DropEnded();
  void Apply(const ContactEvent& event);
  // The component phase of collision calls of that kind.
  static std::uint8_t PhaseOf(Kind kind);
  // The collision phases of the components on a collider's object and its body's object.
  static std::uint8_t ListenersOf(ObjectId collider);
  // Counts what may change who listens: listeners added anywhere, colliders moved to a body.
  std::uint64_t listenerCount() const;
  void RefreshListeners();
  void Gather(b2World& world, ContactRecorder& recorder);
  // Fills in a notice that nobody listened to when the step's contacts were gathered.
  void DescribeLate(Notice& notice);
  // After the enters and exits, a stay for each pair touching since an earlier step, described
  // from the pair (nothing the calls do changes the pairs).
  void DeliverStays();
  void Deliver(Notice& notice);
  // `listens`: a component on the side is known to override the call.
  void DeliverCollision(Notice& notice, Collider& self, Collider* other, bool toFirst,
                        bool listens);
  void DeliverTrigger(const Notice& notice, Collider& receiver, Collider& other);
  void PushNotice(Kind kind, bool sensor, ObjectId first, ObjectId second, b2Vec2 velocityFirst,
                  b2Vec2 velocitySecond);

  // In the order of their first contact, so calls come in an order that object ids (reused
  // once freed) do not change; index_ finds them.
  std::vector<Pair> pairs_;
  std::unordered_map<Key, std::uint32_t, KeyHash> index_;
  std::size_t ended_ = 0;
  std::vector<ContactEvent> events_;
  std::vector<Notice> notices_;
  std::vector<Point> points_;
  std::vector<Component*> receivers_;  // scratch of one delivery
  Collision collision_;
  std::uint64_t round_ = 0;
  std::uint64_t attachments_ = 0;
  // While the calls of a step are made.
  b2World* world_ = nullptr;
  ContactRecorder* recorder_ = nullptr;
};

}  // namespace engine
