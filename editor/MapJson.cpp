/*
 * Converts a Map to JSON text and back. Write builds the text by hand, which fixes the key order
 * and the number format, and uses nlohmann only to quote strings. Read parses without exceptions
 * and passes each entry to ReadObject, which takes its fields from Number and returns either a
 * fully bounded object or nothing. A missing field gets a default, while a present but unusable
 * one drops the object.
 */
#include "editor/MapJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "editor/MapLimits.h"

namespace map_json {

namespace {

using DataClasses::IObjectsByType;
using DataClasses::Map;
using DataClasses::VisualObject;

void AppendNumber(std::string& out, float value) {
  // JSON has no spelling for infinity or NaN; written as such, they would make the whole text fail
  // to parse when read back.
  if (!std::isfinite(value)) value = 0.0f;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendField(std::string& out, const char* key, float value, bool first = false) {
  if (!first) out += ',';
  out += '"';
  out += key;
  out += "\":";
  AppendNumber(out, value);
}

std::string Quoted(const std::string& text) {
  // Invalid UTF-8 is replaced, since dump would otherwise throw on it.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A finite number from `node[key]`, `fallback` when the key is missing, none when it is not a
// finite 32-bit float.
std::optional<float> Number(const nlohmann::json& node, const char* key, float fallback) {
  const auto found = node.find(key);
  if (found == node.end()) return fallback;
  if (!found->is_number()) return std::nullopt;
  const double value = found->get<double>();
  // The limit sits a little under the largest float, about 3.4e38, so the cast below cannot
  // overflow; 1e39 in a file gives none.
  if (!std::isfinite(value) || std::fabs(value) > 3.0e38) return std::nullopt;
  return static_cast<float>(value);
}

std::optional<VisualObject> ReadObject(const nlohmann::json& node) {
  if (!node.is_object()) return std::nullopt;
  const auto posX = Number(node, "posX", 0.0f);
  const auto posY = Number(node, "posY", 0.0f);
  const auto scaleX = Number(node, "scaleX", 1.0f);
  const auto scaleY = Number(node, "scaleY", 1.0f);
  const auto scaleZ = Number(node, "scaleZ", 1.0f);
  const auto rotation = Number(node, "rotation", 0.0f);
  if (!posX || !posY || !scaleX || !scaleY || !scaleZ || !rotation) return std::nullopt;
  // A scale of 0 or -2 becomes 0.1, so no object is read in flattened or mirrored.
  auto scale = [](float s) { return std::clamp(s, map_limits::kMinScale, map_limits::kMaxScale); };
  VisualObject object;
  object.posX = std::clamp(*posX, -map_limits::kHalfBox.x, map_limits::kHalfBox.x);
  object.posY = std::clamp(*posY, -map_limits::kHalfBox.y, map_limits::kHalfBox.y);
  object.scaleX = scale(*scaleX);
  object.scaleY = scale(*scaleY);
  object.scaleZ = scale(*scaleZ);
  // fmod drops full turns and keeps the sign: 725 becomes 5 and -450 becomes -90.
  object.rotation = std::fmod(*rotation, 360.0f);
  return object;
}

}  // namespace

std::string Write(const Map& map) {
  std::string out = "{\"name\":" + Quoted(map.name) + ",\"objectsByTypes\":[";
  for (std::size_t g = 0; g < map.objectsByTypes.size(); ++g) {
    const IObjectsByType& group = map.objectsByTypes[g];
    if (g) out += ',';
    out += "{\"type\":" + Quoted(group.type) + ",\"visualObjects\":[";
    for (std::size_t i = 0; i < group.visualObjects.size(); ++i) {
      const VisualObject& o = group.visualObjects[i];
      if (i) out += ',';
      out += '{';
      AppendField(out, "posX", o.posX, true);
      AppendField(out, "posY", o.posY);
      AppendField(out, "scaleX", o.scaleX);
      AppendField(out, "scaleY", o.scaleY);
      AppendField(out, "scaleZ", o.scaleZ);
      AppendField(out, "rotation", o.rotation);
      out += '}';
    }
    out += "]}";
  }
  out += ']';
  AppendField(out, "angularSpeed", map.angularSpeed);
  out += '}';
  return out;
}

std::optional<Map> Read(std::string_view text, const std::string& baseName) {
  if (text.size() > map_limits::kMaxFileBytes) return std::nullopt;
  // With exceptions turned off, a syntax error gives a discarded value, which the next line tests.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  Map map;
  map.name = baseName;
  // An unusable speed does not cost the map: the value it was constructed with stays and reading
  // goes on.
  if (const auto speed = Number(root, "angularSpeed", Map::kDefaultAngularSpeed))
    map.angularSpeed =
        std::clamp(*speed, -map_limits::kMaxAngularSpeed, map_limits::kMaxAngularSpeed);
  const auto groups = root.find("objectsByTypes");
  // A JSON object without a group list still counts as a map, one with no objects.
  if (groups == root.end() || !groups->is_array()) return map;
  std::size_t objects = 0;
  for (const nlohmann::json& node : *groups) {
    if (objects >= map_limits::kMaxObjects) break;
    if (!node.is_object()) continue;
    const auto type = node.find("type");
    if (type == node.end() || !type->is_string() ||
        !DataClasses::TypeFromName(type->get_ref<const std::string&>()))
      continue;
    const auto list = node.find("visualObjects");
    if (list == node.end() || !list->is_array()) continue;
    IObjectsByType group;
    group.type = type->get<std::string>();
    for (const nlohmann::json& entry : *list) {
      // The count runs across the groups and covers accepted objects only, so bad entries do not
      // use up the cap.
      if (objects >= map_limits::kMaxObjects) break;
      if (auto object = ReadObject(entry)) {
        group.visualObjects.push_back(*object);
        ++objects;
      }
    }
    // A group left without a usable object is not kept.
    if (!group.visualObjects.empty()) map.objectsByTypes.push_back(std::move(group));
  }
  return map;
}

}  // namespace map_json
