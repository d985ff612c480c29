#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "foundation/wiring/SOSingleton.h"

// The settings asset "SO/TimeConfig": three times in seconds, of which only time3 is read (the
// slide time of the versus entry panel). A missing or bad value reads as its default.
class TimeConfig : public SOSingleton<TimeConfig> {
 public:
  float time = 0.3f;
  float time2 = 0.3f;
  static constexpr float kDefaultSlide = 0.4f;
  float time3 = kDefaultSlide;

  static std::shared_ptr<TimeConfig> FromJson(const nlohmann::json& json);
  // The slide time: the asset's time3, or its default without the asset.
  static float SlideTime();
};
