#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// What one curve of a clip drives on its target: a component of the local position, of the
// local rotation as Euler angles in degrees, or of the local scale.
enum class AnimatedProperty : std::uint8_t {
  PositionX,
  PositionY,
  PositionZ,
  EulerX,
  EulerY,
  EulerZ,
  ScaleX,
  ScaleY,
  ScaleZ,
};
inline constexpr std::size_t kAnimatedPropertyCount = 9;

// The property's name in clip data ("localPosition.x", "localEulerAngles.z",
// "localScale.y"); nothing for an unknown name.
std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name);

// A named motion of an object's children: curves of local position, rotation and scale on
// transforms found by their path from the animated object, `length` seconds of game time
// long, looping or played once. Curve time is seconds from the start of the clip.
class AnimationClip {
 public:
  struct Binding {
    std::string path;  // child names split by '/' from the animated object; "" is the object
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
  };
  // The curves of one transform, by property (-1: not animated).
  struct Target {
    std::string path;
    std::array<int, kAnimatedPropertyCount> curve;
  };

  std::string name;
  float length = 0.0f;
  bool loop = false;

  // Sets the curve of `property` on the transform at `path`, replacing one set before.
  void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
  const std::vector<Binding>& curves() const { return curves_; }
  const std::vector<Target>& targets() const { return targets_; }
  // The time of the last key of any curve.
  float lastKeyTime() const;

  // Poses the transforms at `time` seconds into the clip; targets[i] is the transform of
  // targets()[i] (none: skipped). Components not animated keep their current values.
  void Sample(float time, std::span<const Ref<Transform>> targets) const;

  // A clip from its data form:
  //   {"name": "Wave", "length": 1.0, "loop": true, "curves": [{"path": "Arm/Hand",
  //    "property": "localEulerAngles.z", "keys": [{"time": 0, "value": 0, "inTangent": 0,
  //    "outTangent": 0}, ...]}, ...]}
  // A missing length is the last key's time. Bad curves and keys are skipped with a log
  // line; a clip without a name is refused (null).
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json);
  // The clips of a content data file ({"clips": [...]}, "Anim/Doll" reads
  // content/data/Anim/Doll.json); bad clips are skipped with a log line.
  static std::vector<std::shared_ptr<const AnimationClip>> LoadAll(std::string_view resourcePath);
  // The same clips, taken from the build's pack at `packFile` (engine/animation/ClipPack.h)
  // when it was made from the file's present text; parsed from the JSON otherwise, and
  // always when the path's data is registered in memory.
  static std::vector<std::shared_ptr<const AnimationClip>> LoadAll(std::string_view resourcePath,
                                                                   const std::string& packFile);
  // The clips of a clip file's data ({"clips": [...]}); `source` names it in log lines.
  static std::vector<std::shared_ptr<const AnimationClip>> ListFromJson(const nlohmann::json& data,
                                                                        std::string_view source);

 private:
  std::vector<Binding> curves_;
  std::vector<Target> targets_;
};

}  // namespace engine
