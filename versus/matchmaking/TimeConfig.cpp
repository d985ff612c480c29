/*
 * Reads the times from JSON over built-in defaults and supplies the slide time, even when no asset
 * is loaded.
 */
#include "versus/matchmaking/TimeConfig.h"

#include <cmath>

#include "engine/core/JsonNumber.h"

std::shared_ptr<TimeConfig> TimeConfig::FromJson(const nlohmann::json& json) {
  auto config = std::make_shared<TimeConfig>();
  if (!json.is_object()) return config;
  for (auto [key, field] : {std::pair{"time", &config->time}, std::pair{"time2", &config->time2},
                            std::pair{"time3", &config->time3}}) {
    const float value = engine::JsonFloat(json.value(key, nlohmann::json()), *field);
    // Negative or non-finite numbers leave the default, so -1 for time3 keeps 0.4; zero is
    // accepted.
    if (std::isfinite(value) && value >= 0.0f) *field = value;
  }
  return config;
}

float TimeConfig::SlideTime() {
  const auto config = Instance();
  return config ? config->time3 : kDefaultSlide;
}
