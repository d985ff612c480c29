#pragma once

#include <string>
#include <string_view>

namespace engine {

// Named sorting layers, drawn in the order they were added ("Default" is the first, id 0).
// Renderers of a later layer are drawn over those of an earlier one, whatever their order.
class SortingLayers {
 public:
  // Appends a layer on top of the existing ones (an existing name keeps its place); its id.
  static int Add(std::string name);
  // -1 when no layer has that name.
  static int NameToID(std::string_view name);
  // "Default" for an unknown id.
  static std::string_view IDToName(int id);
  // Drawing rank of a layer: 0 for the first; unknown ids rank as "Default".
  static int ValueOf(int id);
  static int count();
};

}  // namespace engine
