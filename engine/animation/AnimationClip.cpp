/*
 * Stores a clip's curves and applies them to transforms. SetCurve keeps two linked lists: the
 * curves themselves, and for each path a table of indices into them by property. Sample walks the
 * tables, so it reads and writes each transform once per position, rotation or scale, however many
 * axes are animated.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {
namespace {

struct PropertyName {
  std::string_view name;
  AnimatedProperty property;
};

constexpr PropertyName kPropertyNames[] = {
    {"localPosition.x", AnimatedProperty::PositionX},
    {"localPosition.y", AnimatedProperty::PositionY},
    {"localPosition.z", AnimatedProperty::PositionZ},
    {"localEulerAngles.x", AnimatedProperty::EulerX},
    {"localEulerAngles.y", AnimatedProperty::EulerY},
    {"localEulerAngles.z", AnimatedProperty::EulerZ},
    {"localScale.x", AnimatedProperty::ScaleX},
    {"localScale.y", AnimatedProperty::ScaleY},
    {"localScale.z", AnimatedProperty::ScaleZ},
};

// Offsets of each x, y, z triple in a target's table. They rely on the order of AnimatedProperty:
// localEulerAngles.z is 3 + 2 = 5, the value of EulerZ.
constexpr std::size_t kPosition = 0, kEuler = 3, kScale = 6;

// Overrides the animated components of `value` (three properties from `first`); true when
// any was animated.
bool Override(glm::vec3& value, const AnimationClip& clip, const AnimationClip::Target& target,
              std::size_t first, float time) {
  bool any = false;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const int index = target.curve[first + axis];
    // No curve on this axis, so the value passed in stays.
    if (index < 0) continue;
    value[static_cast<glm::length_t>(axis)] =
        clip.curves()[static_cast<std::size_t>(index)].curve.Evaluate(time);
    any = true;
  }
  return any;
}

bool AnimatesAny(const AnimationClip::Target& target, std::size_t first) {
  return target.curve[first] >= 0 || target.curve[first + 1] >= 0 || target.curve[first + 2] >= 0;
}

bool AnimatesAll(const AnimationClip::Target& target, std::size_t first) {
  return target.curve[first] >= 0 && target.curve[first + 1] >= 0 && target.curve[first + 2] >= 0;
}

}  // namespace

// Names must match exactly, including case; the caller has to handle an empty result.
std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name) {
  for (const auto& entry : kPropertyNames)
    if (entry.name == name) return entry.property;
  return std::nullopt;
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
  auto target = std::find_if(targets_.begin(), targets_.end(),
                             [&path](const Target& t) { return t.path == path; });
  if (target == targets_.end()) {
    Target fresh{path, {}};
    // Zero is a valid curve index, so an unfilled table would tie every property to the first
    // curve.
    fresh.curve.fill(-1);
    // The insertion may move the list's storage, so the iterator is taken from its result.
    target = targets_.insert(targets_.end(), std::move(fresh));
  }
  int& slot = target->curve[static_cast<std::size_t>(property)];
  if (slot >= 0) {
    // The replacement keeps its place in curves_, so indices held by other targets stay right.
    curves_[static_cast<std::size_t>(slot)].curve = std::move(curve);
    return;
  }
  // The index is read before the append: with four curves stored, the new one gets 4. The slot
  // lies in targets_, so growing curves_ does not disturb it.
  slot = static_cast<int>(curves_.size());
  curves_.push_back(Binding{std::move(path), property, std::move(curve)});
}

float AnimationClip::lastKeyTime() const {
  float last = 0.0f;
  for (const Binding& b : curves_)
    if (!b.curve.keys().empty()) last = std::max(last, b.curve.keys().back().time);
  return last;
}

void AnimationClip::Sample(float time, std::span<const Ref<Transform>> targets) const {
  // Guards against a list shorter or longer than the clip's targets; extra entries on either side
  // are ignored.
  const std::size_t count = std::min(targets.size(), targets_.size());
  for (std::size_t i = 0; i < count; ++i) {
    Transform* transform = targets[i].get();
    if (!transform) continue;
    const Target& target = targets_[i];
    glm::vec3 position = transform->localPosition();
    // The setter runs only when a curve changed something, so an object with no position curve is
    // not written to.
    if (Override(position, *this, target, kPosition, time)) transform->SetLocalPosition(position);
    // A rotation animated on all three axes is built from its curves alone, free of the
    // round trip through the current angles.
    if (AnimatesAny(target, kEuler)) {
      glm::vec3 euler =
          AnimatesAll(target, kEuler) ? glm::vec3(0.0f) : transform->localEulerAngles();
      // With only some axes animated, the others keep the current angles loaded above. The result
      // needs no check, as AnimatesAny has already found a curve.
      Override(euler, *this, target, kEuler, time);
      transform->SetLocalEulerAngles(euler);
    }
    glm::vec3 scale = transform->localScale();
    if (Override(scale, *this, target, kScale, time)) transform->SetLocalScale(scale);
  }
}

}  // namespace engine
