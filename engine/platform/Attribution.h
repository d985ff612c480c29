#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct AttributionConfig {
  bool logging = false;
  bool collectDeviceIds = false;
  bool deferredDeepLinks = false;
  bool remoteConfig = false;
};

// One ad impression as the attribution service records it.
struct AttributionImpression {
  std::string adPlatform;
  std::string mediationPlatform;
  std::string appId;
  std::optional<std::string> adId;
  int adType = 0;
  double ecpm = 0.0;
  std::string currency;
  bool rendered = false;
};

// The attribution service. Callbacks arrive on the main thread on a later frame.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void PreInit(const std::string& appKey) = 0;
  // `onComplete` gets the result code; `onAttribution` an error code (0: none) and the data.
  virtual void Init(const std::string& appKey, const AttributionConfig& config,
                    std::function<void(int)> onComplete,
                    std::function<void(int, const std::string&)> onAttribution) = 0;
  virtual void RecordAdImpression(const AttributionImpression& impression) = 0;
};

}  // namespace engine
