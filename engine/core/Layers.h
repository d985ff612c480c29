#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Named object layers (0 to 31). Layer 0 is "Default".
class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static std::string_view LayerToName(int layer);
  static void SetName(int layer, std::string name);
  // The bit mask of the named layers; unknown names add nothing.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
