#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

// The JSON value of `text`, as nlohmann::json::parse(text, nullptr, false) reads it, at a
// fraction of its cost: strict JSON (no comments, no trailing commas), a UTF-8 byte order
// mark skipped, whole numbers as signed (negative) or unsigned values unless they overflow,
// a number beyond a double's range refused, text checked to be UTF-8, the last of two equal
// keys kept. None for text that is not one whole JSON value, or that nests deeper than
// kMaxJsonDepth arrays and objects.
inline constexpr int kMaxJsonDepth = 512;
std::optional<nlohmann::json> ReadJson(std::string_view text);

}  // namespace engine
