#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectId.h"

namespace engine {

class Object;

namespace detail {
struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
}  // namespace detail

// The slot table behind every Ref. Objects register when constructed and unregister when
// deleted; Resolve answers nullptr for an id whose object is gone.
class ObjectRegistry {
 public:
  static ObjectId Register(Object* object);
  static void Unregister(ObjectId id);
  static Object* Resolve(ObjectId id) {
    const auto& slots = slots_;
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  // The object of type T with that id, unless it is gone or waiting for its destroy.
  template <class T>
  static T* ResolveLive(ObjectId id) {
    auto* object = dynamic_cast<T*>(Resolve(id));
    return object && !object->pendingDestroy() ? object : nullptr;
  }
  // ResolveLive for a list that holds ids of T alone: an id never names another object, so
  // the cast needs no test.
  template <class T>
  static T* ResolveListed(ObjectId id) {
    auto* object = static_cast<T*>(Resolve(id));
    return object && !object->pendingDestroy() ? object : nullptr;
  }
  // Number of live objects (tests and diagnostics).
  static std::size_t liveCount();
  // Counts the objects gone since launch: a list of ids that has been swept of the gone ones
  // needs no sweep while this stays the same.
  static std::uint64_t goneCount() { return goneCount_; }

 private:
  using Slot = detail::ObjectSlot;
  // Slot 0 stays empty: it is "none".
  static inline std::vector<Slot> slots_ = std::vector<Slot>(1);
  static inline std::uint64_t goneCount_ = 0;
};

}  // namespace engine
