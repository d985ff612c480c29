#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// The one seedable random source of the engine (xoshiro128**), so runs with the same seed
// and inputs repeat exactly.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  // An integer from `first` (included) towards `second` (excluded), also when first > second;
  // first when they are equal.
  static int Range(int first, int second);
  // A float between the bounds, both included.
  static float Range(float first, float second);
  // A float in [0, 1], both included.
  static float value();
  static glm::vec2 insideUnitCircle();
  static std::uint32_t NextUInt();
};

}  // namespace engine
