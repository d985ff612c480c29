#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/DataClasses.h"

// The text form of a map file: compact JSON with the keys "name", "objectsByTypes" (each
// with "type" then "visualObjects", each of those with "posX", "posY", "scaleX", "scaleY",
// "scaleZ", "rotation") and "angularSpeed", in that order. Numbers are written in the
// shortest form that reads back as the same 32-bit float.
namespace map_json {

std::string Write(const DataClasses::Map& map);

// Reads a map's text defensively: a bad object or group costs that entry alone (an unknown
// type, a value that is not a finite number), positions are held to the map box, scales to
// their bounds, and objects past the cap are dropped. The map's name is `baseName` (the
// file's), whatever the text says. None when the text is not a JSON object.
std::optional<DataClasses::Map> Read(std::string_view text, const std::string& baseName);

}  // namespace map_json
