// AnimationClip's data form: parsed defensively, one bad curve or key costing only itself.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// The member at `key` without copying it; null when absent.
const json* Member(const json& object, const char* key) {
  // For anything but an object find gives end, so such input reads as having no member. The
  // pointer leads into `object` and is good only while that document lives.
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// The number at `key`, `fallback` when absent; nothing when present but not a number.
std::optional<float> NumberAt(const json& object, const char* key, float fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) return std::nullopt;
  const double value = it->get<double>();
  // Written as a negated <= so that NaN fails as well. A number such as 1e39 is valid JSON but
  // lies beyond float's largest value, about 3.4e38, and casting it would be undefined.
  if (!(std::abs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

std::optional<Keyframe> ReadKey(const json& key) {
  // NumberAt would turn an absent time or value into 0, so both are required here. Tangents may be
  // left out: {"time": 1, "value": 2} gives the key (1, 2, 0, 0), while a tangent of the wrong
  // type costs the whole key.
  if (!key.is_object() || !key.contains("time") || !key.contains("value")) return std::nullopt;
  const auto time = NumberAt(key, "time", 0.0f);
  const auto value = NumberAt(key, "value", 0.0f);
  const auto in = NumberAt(key, "inTangent", 0.0f);
  const auto out = NumberAt(key, "outTangent", 0.0f);
  if (!time || !value || !in || !out) return std::nullopt;
  return Keyframe{*time, *value, *in, *out};
}

// Adds one curve to `clip`; false with the reason when it is unusable.
bool ReadCurve(const json& curve, AnimationClip& clip, std::string& reason) {
  if (!curve.is_object()) {
    reason = "not an object";
    return false;
  }
  const auto path = curve.find("path");
  // An absent path is allowed and is stored as an empty one below; only a path of another type
  // rejects the curve.
  if (path != curve.end() && !path->is_string()) {
    reason = "path is not text";
    return false;
  }
  const json* named = Member(curve, "property");
  const std::string propertyName =
      named && named->is_string() ? named->get<std::string>() : std::string();
  const auto property = AnimatedPropertyFromName(propertyName);
  if (!property) {
    reason = "unknown property '" + propertyName + "'";
    return false;
  }
  // When keys is missing or is not a list this stays empty, and the check after the loop reports
  // it.
  std::vector<Keyframe> keys;
  if (const json* rawKeys = Member(curve, "keys"); rawKeys && rawKeys->is_array())
    for (const json& raw : *rawKeys) {
      if (const auto key = ReadKey(raw)) {
        keys.push_back(*key);
      } else {
        Log::Warning("Animation clip '{}': a bad key of '{}' skipped", clip.name, propertyName);
      }
    }
  // Also reached when each key was bad and skipped, so a curve without keys is never added.
  if (keys.empty()) {
    reason = "no keys";
    return false;
  }
  // The clip is first touched here, after the last check, so a rejected curve leaves it as it was.
  clip.SetCurve(path != curve.end() ? path->get<std::string>() : std::string(), *property,
                AnimationCurve(std::move(keys)));
  return true;
}

}  // namespace

// Only a missing, empty or non-text name refuses the clip. Other bad members are logged and
// replaced by a default, so one mistake does not lose the rest.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& data) {
  const json* name = data.is_object() ? Member(data, "name") : nullptr;
  if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
    Log::Warning("Animation clip without a name skipped");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name->get<std::string>();
  const json* loop = Member(data, "loop");
  if (loop && !loop->is_boolean())
    Log::Warning("Animation clip '{}': loop is not true/false", clip->name);
  clip->loop = loop && loop->is_boolean() && loop->get<bool>();

  if (const json* curves = Member(data, "curves"); curves && !curves->is_array()) {
    Log::Warning("Animation clip '{}': curves is not a list", clip->name);
  } else if (curves) {
    // Counted by index so that the warning can give the curve's place in the list, from 0.
    for (std::size_t i = 0; i < curves->size(); ++i) {
      std::string reason;
      if (!ReadCurve((*curves)[i], *clip, reason))
        Log::Warning("Animation clip '{}': curve {} skipped: {}", clip->name, i, reason);
    }
  }

  // The fallback of -1 marks an absent length. Absent, negative and non-numeric lengths all end as
  // the time of the last key, though only the non-numeric one is logged; an explicit 0 is kept.
  // This must follow the curves, because lastKeyTime depends on them.
  const auto length = NumberAt(data, "length", -1.0f);
  if (!length) Log::Warning("Animation clip '{}': length is not a number", clip->name);
  clip->length = length && *length >= 0.0f ? *length : clip->lastKeyTime();
  return clip;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimationClip::ListFromJson(
    const json& data, std::string_view source) {
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  const json* list = data.is_object() ? Member(data, "clips") : nullptr;
  if (!list || !list->is_array()) {
    Log::Warning("Animation clips '{}' not loaded: no \"clips\" list", source);
    return clips;
  }
  // Refused entries leave no gap, so a clip's position in the result can be lower than in the
  // file.
  for (const json& entry : *list)
    if (auto clip = FromJson(entry)) clips.push_back(std::move(clip));
  return clips;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimationClip::LoadAll(
    std::string_view resourcePath) {
  const auto data = Resources::LoadJson(resourcePath);
  // An absent file, an absent list and a list without one usable clip all give the caller an empty
  // vector; only the log tells them apart.
  if (!data) {
    Log::Warning("Animation clips '{}' not loaded: no such content file", resourcePath);
    return {};
  }
  return ListFromJson(*data, resourcePath);
}

}  // namespace engine
