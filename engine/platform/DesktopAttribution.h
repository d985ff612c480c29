#pragma once

#include <deque>
#include <string>

#include "engine/platform/Attribution.h"
#include "engine/platform/DesktopServiceSettings.h"
#include "engine/platform/JsonLinesLog.h"
#include "engine/platform/MainThread.h"

namespace engine {

// The desktop attribution stand-in: impressions are kept in memory (the latest 1000) and
// appended to "attribution.jsonl" in the data folder; initialisation succeeds, and reports
// no attribution (error 1) when offline.
class DesktopAttribution final : public AttributionService {
 public:
  explicit DesktopAttribution(DesktopServiceSettings settings);

  void PreInit(const std::string& appKey) override;
  void Init(const std::string& appKey, const AttributionConfig& config,
            std::function<void(int)> onComplete,
            std::function<void(int, const std::string&)> onAttribution) override;
  void RecordAdImpression(const AttributionImpression& impression) override;

  const std::deque<AttributionImpression>& impressions() const { return impressions_; }
  const std::string& appKey() const { return appKey_; }
  bool initialized() const { return initialized_; }
  const AttributionConfig& config() const { return config_; }

 private:
  DesktopServiceSettings settings_;
  std::deque<AttributionImpression> impressions_;
  std::string appKey_;
  AttributionConfig config_;
  bool initialized_ = false;
  JsonLinesLog file_{"attribution.jsonl"};
  CallbackScope scope_;
};

}  // namespace engine
