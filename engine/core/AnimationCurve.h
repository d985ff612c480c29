#pragma once

#include <vector>

namespace engine {

// One key of an AnimationCurve: the value at `time` and the slopes (value per unit of time)
// of the curve arriving at the key (`inTangent`) and leaving it (`outTangent`).
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// A curve through keyframes, cubic Hermite between neighbouring keys. Before the first key
// and after the last the curve holds that key's value. A segment with an infinite tangent
// on either side is a step: it holds the left key's value up to the right key.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are sorted by time. Keys with a non-finite time or value are
  // dropped, and keys sharing a time keep their given order (a jump at that time).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // An S-curve from (t0, v0) to (t1, v1) with flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // The value at `time`: 0 without keys, the key's value with one key.
  float Evaluate(float time) const;

  // Inserts a key in time order; returns its index, or -1 when a key already sits at that
  // time or the key is not finite (the curve is then unchanged).
  int AddKey(const Keyframe& key);
  // Removes the key at `index`; an index out of range is ignored.
  void RemoveKey(int index);

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
