#pragma once

#include <atomic>

namespace engine {

// A small index for each type, one sequence per Family (from 0, in the order the types are
// first asked about): a table indexed by it stands in for a lookup by type.
template <class Family>
class TypeSlot {
 public:
  template <class T>
  static int Of() {
    static const int slot = next_.fetch_add(1, std::memory_order_relaxed);
    return slot;
  }

 private:
  static inline std::atomic<int> next_{0};
};

}  // namespace engine
