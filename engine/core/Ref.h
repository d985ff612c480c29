#pragma once

#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

// A handle to an engine object with a generation count: it reads none (nullptr) once its
// target has been flushed after Destroy, so it can be kept in fields, statics and
// singletons without dangling.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly
  // Through Object: a derived type may have a member named `id` of its own.
  Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}  // NOLINT
  Ref(T& object) : id_(static_cast<const Object&>(object).id()) {}                         // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  T* get() const { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }

  // A handle of a derived type when the target is one, else none.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  ObjectId id_;
};

}  // namespace engine
