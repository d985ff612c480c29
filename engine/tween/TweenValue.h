#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <type_traits>
#include <utility>

namespace engine {

// The value a tween drives: read once when the tween starts, then written each step.
class TweenValue {
 public:
  virtual ~TweenValue() = default;
  // Reads the start value through the getter.
  virtual void CaptureStart() = 0;
  // Writes start + (end - start) * fraction through the setter (fraction may leave [0, 1]).
  virtual void Apply(float fraction) = 0;
};

// Value types a tween can drive: floats, 2- and 3-vectors, and RGBA colours.
template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> ||
    std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>;

template <Tweenable T>
class TypedTweenValue final : public TweenValue {
 public:
  TypedTweenValue(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void CaptureStart() override { start_ = getter_(); }
  void Apply(float fraction) override { setter_(start_ + (end_ - start_) * fraction); }

 private:
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T start_{};
  T end_;
};

}  // namespace engine
