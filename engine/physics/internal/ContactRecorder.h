#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"

namespace engine {

// The touching points of a contact when it was recorded (metres; the normal points from
// fixture A to fixture B).
struct ContactSnapshot {
  b2Vec2 normal{0.0f, 0.0f};
  b2Vec2 points[b2_maxManifoldPoints];
  float separations[b2_maxManifoldPoints] = {};
  int pointCount = 0;
};

// A fixture contact that began or ended, between the colliders of fixtures A and B.
struct ContactEvent {
  enum class Kind : std::uint8_t { Begin, End };
  Kind kind = Kind::Begin;
  bool sensor = false;
  bool rebuild = false;  // ended because the wrapper rebuilt a shape or changed a body
  ObjectId colliderA, colliderB;
  b2Vec2 velocityA{0.0f, 0.0f}, velocityB{0.0f, 0.0f};  // at begin (metres per second)
  ContactSnapshot snapshot;                             // at begin
};

// The impulse a solid contact gave fixture B's body in one solver pass (metres).
struct ContactImpulseRecord {
  ObjectId colliderA, colliderB;
  b2Vec2 onB{0.0f, 0.0f};
};

// Box2D's contact listener. It only records: no game code runs inside Box2D, and nothing may
// throw out of it (that would leave the world locked). Contacts that Box2D ends outside the
// step (a fixture or body destroyed or changed) are recorded the same way.
class ContactRecorder final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  // While one lives, ended contacts are marked as caused by a rebuild: if the shapes touch
  // again in the next step, the pair goes on without an exit and an enter.
  class RebuildScope {
   public:
    explicit RebuildScope(ContactRecorder& recorder) : recorder_(recorder) {
      ++recorder_.rebuildDepth_;
    }
    ~RebuildScope() { --recorder_.rebuildDepth_; }
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;

   private:
    ContactRecorder& recorder_;
  };

  // Moves the recorded events into `out` (which is cleared first).
  void TakeEvents(std::vector<ContactEvent>& out);
  std::vector<ContactImpulseRecord>& impulses() { return impulses_; }
  // True once if a record was lost (out of memory) since the last call.
  bool TakeFailure();

 private:
  std::vector<ContactEvent> events_;
  std::vector<ContactImpulseRecord> impulses_;
  int rebuildDepth_ = 0;
  bool failed_ = false;
};

}  // namespace engine
