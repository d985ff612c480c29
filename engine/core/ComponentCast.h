#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/TypeSlot.h"

namespace engine {

// The answers to "is a component of this concrete type a T?", one table per concrete type,
// filled in as the questions are first asked. The engine asks them on every GetComponent and
// every frame's UI walk, and a dynamic_cast that fails costs a walk of the type's bases with
// a name comparison at each step; a remembered answer costs a load.
class CastAnswers {
 public:
  // Target types beyond this many are tested by dynamic_cast every time.
  static constexpr int kTargets = 512;
  enum Answer : std::uint8_t { kUnknown, kYes, kNo };

  // The table of a concrete component type (AddComponent sets it on each component).
  template <class Concrete>
  static CastAnswers& Of() {
    static CastAnswers answers;
    return answers;
  }

  std::atomic<std::uint8_t>& at(int target) { return answers_[static_cast<std::size_t>(target)]; }

 private:
  // Relaxed atomics: a race only asks dynamic_cast twice, and both get the same answer.
  std::array<std::atomic<std::uint8_t>, kTargets> answers_{};
};

namespace detail {

// dynamic_cast's answer, remembered in `answer` when there is one. Out of line, so that the
// remembered path of ComponentCast stays small enough to inline.
template <class T>
[[gnu::noinline]] T* CastAndRemember(Component* component, std::atomic<std::uint8_t>* answer) {
  T* cast = dynamic_cast<T*>(component);
  if (answer) answer->store(cast ? CastAnswers::kYes : CastAnswers::kNo, std::memory_order_relaxed);
  return cast;
}

}  // namespace detail

// `component` as a T, or null when it is not one: dynamic_cast's answer, remembered per
// concrete type. T is a component type (a cross-cast to an interface is a dynamic_cast).
// Always inlined: the frame's UI walk asks it tens of times per object, and a call costs
// more than the remembered answer.
template <class T>
[[gnu::always_inline]] inline T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return component;
  } else if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(component);
  } else {
    const int target = TypeSlot<CastAnswers>::Of<std::remove_cv_t<T>>();
    CastAnswers* answers = component->castAnswers_;
    if (!answers || target >= CastAnswers::kTargets)
      return detail::CastAndRemember<T>(component, nullptr);
    std::atomic<std::uint8_t>& answer = answers->at(target);
    switch (answer.load(std::memory_order_relaxed)) {
      case CastAnswers::kYes:
        return static_cast<T*>(component);
      case CastAnswers::kNo:
        return nullptr;
      default:
        return detail::CastAndRemember<T>(component, &answer);
    }
  }
}

template <class T>
[[gnu::always_inline]] inline const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
