#pragma once

#include <cstdint>

namespace engine {

// Counts the components added since launch whose type overrides a collision or trigger
// callback, so that whoever remembers which objects listen to contacts can tell when to look
// again. Components that go need no count: a remembered listener that is gone costs only the
// description of a contact nobody hears.
class ContactListeners {
 public:
  static std::uint64_t added() { return added_; }
  static void CountAdded() { ++added_; }

 private:
  static inline std::uint64_t added_ = 0;
};

}  // namespace engine
