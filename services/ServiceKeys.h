#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/wiring/SOSingleton.h"

// The keys and ids of the outside services, read from the settings asset "SO/ServiceKeys"
// (placeholders in the shipped file). A missing or bad entry reads as empty text; a bad
// file reads as all defaults.
class ServiceKeys : public SOSingleton<ServiceKeys> {
 public:
  std::string attributionAppKey;                  // 16 lowercase hexadecimal digits
  std::string mediationAppKey;                    // 9 lowercase hexadecimal digits
  std::string appOpenUnitId;                      // the app-open ad unit
  std::string audioAdsAppKey;                     // 8-4-4-4-12 lowercase hexadecimal
  std::string audioIconPlacementId;               // 9 decimal digits
  std::vector<std::string> consentTestDeviceIds;  // 32 uppercase hexadecimal digits each
  // The consent request carries the debug settings; always off in a release build.
  bool consentTest = false;
  // Fixed names in the impression reports.
  std::string mediationPlatformName;  // "ad_platform" of "ad_impression"
  std::string attributionAdPlatform;  // the attribution record's short name
  std::string attributionMediationPlatform;
  std::string appOpenAdPlatform;  // the app-open network's name

  static std::shared_ptr<ServiceKeys> FromJson(const nlohmann::json& json);
  // The loaded asset, or all defaults when it cannot be read.
  static const ServiceKeys& Get();
};
