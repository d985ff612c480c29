#pragma once

#include <memory>

// The registered implementation of an interface T towards a subsystem built later. T's own
// members are the defaults: until a subsystem registers its T, calls reach a plain T, which
// does nothing harmful.
template <class T>
class Seam {
 public:
  static T& current() { return *Slot(); }
  // Replaces the registered implementation; null goes back to a plain T.
  static void Register(std::unique_ptr<T> implementation) {
    Slot() = implementation ? std::move(implementation) : std::make_unique<T>();
  }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot = std::make_unique<T>();
    return slot;
  }
};
