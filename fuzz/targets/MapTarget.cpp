/*
 * Parses the fuzz input as a map and, if the reader accepts it, checks the limits on every group
 * and object before trying the writer. The order matters for diagnosis: a value out of bounds is
 * reported as such, not as a failed round trip.
 */
#include <cmath>
#include <string>
#include <string_view>

#include "editor/MapJson.h"
#include "editor/MapLimits.h"
#include "fuzz/targets/FuzzTargets.h"

namespace fuzz {

// The input is a map file's text. What reads holds to the map's bounds and survives a round
// trip through the writer unchanged.
void FuzzMap(Bytes input) {
  const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
  const auto map = map_json::Read(text, "fuzz");
  // Refusing the text is a valid outcome, so there is nothing to check.
  if (!map) return;
  FuzzCheck(map->name == "fuzz", "the name is the file's");
  FuzzCheck(map->objectCount() <= map_limits::kMaxObjects, "the object cap holds");
  FuzzCheck(std::isfinite(map->angularSpeed), "a finite spin speed");
  for (const auto& group : map->objectsByTypes) {
    FuzzCheck(DataClasses::TypeFromName(group.type).has_value(), "a known kind");
    for (const auto& o : group.visualObjects) {
      // NaN fails every such comparison, so this also rules out non-finite positions, as the
      // bounds below do for scales.
      FuzzCheck(std::fabs(o.posX) <= map_limits::kHalfBox.x &&
                    std::fabs(o.posY) <= map_limits::kHalfBox.y,
                "positions in the map box");
      for (const float s : {o.scaleX, o.scaleY, o.scaleZ})
        FuzzCheck(s >= map_limits::kMinScale && s <= map_limits::kMaxScale, "scales bounded");
      FuzzCheck(std::isfinite(o.rotation), "a finite rotation");
    }
  }
  // Reads under the same name as before, since the name comes from this argument and a different
  // one would set the two maps apart.
  const auto again = map_json::Read(map_json::Write(*map), "fuzz");
  FuzzCheck(again && *again == *map, "the writer's text reads back the same map");
}

}  // namespace fuzz
