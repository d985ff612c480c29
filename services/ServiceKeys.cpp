/*
 * Turns the settings JSON into a ServiceKeys object, entry by entry, so one bad entry does not
 * spoil the others. Get gives callers a reference in every case, falling back to a default object
 * when there is no instance.
 */
#include "services/ServiceKeys.h"

#include "engine/core/Log.h"

namespace {

// A number or other non-string value is treated like a missing key, so get is not called on the
// wrong type.
std::string Text(const nlohmann::json& json, const char* key) {
  const auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<ServiceKeys> ServiceKeys::FromJson(const nlohmann::json& json) {
  auto keys = std::make_shared<ServiceKeys>();
  if (!json.is_object()) {
    engine::Log::Warning("ServiceKeys: the settings are not an object; using defaults");
    return keys;
  }
  keys->attributionAppKey = Text(json, "attributionAppKey");
  keys->mediationAppKey = Text(json, "mediationAppKey");
  keys->appOpenUnitId = Text(json, "appOpenUnitId");
  keys->audioAdsAppKey = Text(json, "audioAdsAppKey");
  keys->audioIconPlacementId = Text(json, "audioIconPlacementId");
  // Entries that are not strings are skipped, so the list can be shorter than the array in the
  // file.
  if (const auto ids = json.find("consentTestDeviceIds"); ids != json.end() && ids->is_array())
    for (const auto& id : *ids)
      if (id.is_string()) keys->consentTestDeviceIds.push_back(id.get<std::string>());
#ifndef NDEBUG
  // With NDEBUG defined this block is compiled out and consentTest keeps its default of false,
  // whatever the file says.
  const auto test = json.find("consentTest");
  keys->consentTest = test != json.end() && test->is_boolean() && test->get<bool>();
#endif
  keys->mediationPlatformName = Text(json, "mediationPlatformName");
  keys->attributionAdPlatform = Text(json, "attributionAdPlatform");
  keys->attributionMediationPlatform = Text(json, "attributionMediationPlatform");
  keys->appOpenAdPlatform = Text(json, "appOpenAdPlatform");
  return keys;
}

const ServiceKeys& ServiceKeys::Get() {
  if (auto keys = Instance()) return *keys;
  // Built on first use and kept until the program ends, so the returned reference stays valid.
  static const ServiceKeys defaults;
  return defaults;
}
