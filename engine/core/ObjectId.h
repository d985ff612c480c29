#pragma once

#include <cstdint>

namespace engine {

// Slot index plus generation. Index 0 is "none"; a slot's generation rises when its
// object is flushed, so an old id never resolves to a newer object.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool empty() const { return index == 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace engine
