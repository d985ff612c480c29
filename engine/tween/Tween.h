#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Tweens of values on targets, stepped by the current engine's TweenSystem:
//
//   Tween::To(image, "fill", getter, setter, 1.0f, 0.5f)
//       .SetEase(Ease::OutBack).SetDelay(0.2f).SetLoops(2, LoopType::Yoyo)
//       .SetUpdate(UpdateClock::Real).OnComplete([] { ... });
//
// A tween drives a getter/setter pair of a float, glm::vec2, glm::vec3 or glm::vec4 (RGBA).
// `target` is the object the value belongs to and `property` names the value on it: a new
// tween on the same target and property replaces the older one (killed, not completed),
// Kill(target) ends the target's tweens, and once the target is destroyed its tweens are
// dropped silently (the getter and setter are never called on a destroyed target). A null
// target is allowed (the tween is then only ended through its handle). Property names with
// a dot are parts of the name before it: a tween of "localPosition" replaces one of
// "localPosition.x" on the same target.
//
// Shortcuts for a component live with that component, as free functions over ToMember
// (see TransformTweens.h); the canvas UI adds DOAnchorPos/X/Y, DOFillAmount, DOFade and
// DOSizeDelta the same way in its own files, with property names of its own, for example
//
//   Tweener DOFade(CanvasGroup& group, float alpha, float duration) {
//     return Tween::ToMember(group, "alpha", [](CanvasGroup& g) { return g.alpha(); },
//                            [](CanvasGroup& g, float a) { g.SetAlpha(a); }, alpha, duration);
//   }
class Tween {
 public:
  template <class Getter>
  using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

  // Tweens from the getter's value when the tween starts (after its delay) to `end` over
  // `duration` seconds per loop. Needs a current Engine.
  template <class Getter, class Setter>
  requires Tweenable<ValueOf<Getter>> && std::invocable < Setter&, const ValueOf<Getter>
  & > static Tweener To(Ref<Object> target, std::string property, Getter getter, Setter setter,
                        const ValueOf<Getter>& end, float duration) {
    using T = ValueOf<Getter>;
    return Add(target, std::move(property),
               std::make_unique<TypedTweenValue<T>>(std::move(getter), std::move(setter), end),
               duration);
  }

  // To() on a component or object: `get(target)` and `set(target, value)` receive the live
  // target, held through a Ref between frames.
  template <class C, class Get, class Set>
  requires std::derived_from<C, Object>
  static Tweener ToMember(C& target, std::string property, Get get, Set set,
                          const std::remove_cvref_t<std::invoke_result_t<Get&, C&>>& end,
                          float duration) {
    const Ref<C> ref(target);
    return To(
        ref, std::move(property), [ref, get = std::move(get)] { return get(*ref); },
        [ref, set = std::move(set)](const auto& value) { set(*ref, value); }, end, duration);
  }

  // Ends every live tween of `target` (see Tweener::Kill); returns how many were ended.
  static int Kill(const Ref<Object>& target, bool complete = false);

 private:
  static Tweener Add(const Ref<Object>& target, std::string property,
                     std::unique_ptr<TweenValue> value, float duration);
};

}  // namespace engine
