/*
 * Keeps the layer names in one shared list, where a name's index is both its id and its drawing
 * rank. Names are only ever appended, so an id stays valid once given.
 */
#include "engine/render/SortingLayers.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}

}  // namespace

int SortingLayers::Add(std::string name) {
  if (const int id = NameToID(name); id >= 0) return id;
  Names().push_back(std::move(name));
  return static_cast<int>(Names().size()) - 1;
}

int SortingLayers::NameToID(std::string_view name) {
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string_view SortingLayers::IDToName(int id) {
  const auto& names = Names();
  // The list starts with one name, so front() always exists. The returned view points into the
  // list, and a later Add may invalidate it.
  return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)]
                                                        : names.front();
}

int SortingLayers::ValueOf(int id) {
  return id >= 0 && id < count() ? id : 0;
}

int SortingLayers::count() {
  return static_cast<int>(Names().size());
}

}  // namespace engine
