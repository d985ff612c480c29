/*
 * Converts between object kinds and their stored names through one shared table, and sizes and
 * counts a map's groups.
 */
#include "editor/DataClasses.h"

namespace DataClasses {

std::string_view TypeName(Type type) {
  // A negative value becomes a huge unsigned index, so the one comparison below rejects both ends
  // and yields an empty name.
  const auto index = static_cast<std::size_t>(type);
  return index < kTypeNames.size() ? kTypeNames[index] : std::string_view{};
}

std::optional<Type> TypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i)
    if (kTypeNames[i] == name) return static_cast<Type>(i);
  return std::nullopt;
}

Map::Map(int groups, std::string mapName) : name(std::move(mapName)) {
  if (groups > 0) objectsByTypes.reserve(static_cast<std::size_t>(groups));
}

std::size_t Map::objectCount() const {
  std::size_t count = 0;
  for (const IObjectsByType& group : objectsByTypes) count += group.visualObjects.size();
  return count;
}

}  // namespace DataClasses
