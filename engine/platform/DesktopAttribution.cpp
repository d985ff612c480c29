/*
 * Imitates an attribution service: Init answers after a delay, and each impression is logged, kept
 * in a bounded queue and appended to a file.
 */
#include "engine/platform/DesktopAttribution.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

DesktopAttribution::DesktopAttribution(DesktopServiceSettings settings)
    : settings_(std::move(settings)) {}

void DesktopAttribution::PreInit(const std::string& appKey) {
  // Init overwrites this key with its own.
  appKey_ = appKey;
}

void DesktopAttribution::Init(const std::string& appKey, const AttributionConfig& config,
                              std::function<void(int)> onComplete,
                              std::function<void(int, const std::string&)> onAttribution) {
  appKey_ = appKey;
  config_ = config;
  // Set at once, so initialized() is true before either callback has run.
  initialized_ = true;
  scope_.PostAfter(settings_.responseSeconds, [this, onComplete = std::move(onComplete),
                                               onAttribution = std::move(onAttribution)] {
    // Completion reports 0 even when offline; only the attribution callback, which follows it,
    // shows the difference with code 1 and empty text.
    if (onComplete) onComplete(0);
    if (onAttribution) {
      if (settings_.offline)
        onAttribution(1, "");
      else
        onAttribution(0, R"({"network":"organic"})");
    }
  });
}

void DesktopAttribution::RecordAdImpression(const AttributionImpression& impression) {
  Log::Info("Attribution impression: {} via {} (type {}, eCPM {})", impression.adPlatform,
            impression.mediationPlatform, impression.adType, impression.ecpm);
  impressions_.push_back(impression);
  // The 1001st impression pushes out the oldest; the file keeps its record.
  if (impressions_.size() > 1000) impressions_.pop_front();
  nlohmann::json record = {{"adPlatform", impression.adPlatform},
                           {"mediationPlatform", impression.mediationPlatform},
                           {"appId", impression.appId},
                           {"adType", impression.adType},
                           {"ecpm", impression.ecpm},
                           {"currency", impression.currency},
                           {"rendered", impression.rendered}};
  // A missing adId is written as JSON null, so every record has the same keys.
  record["adId"] = impression.adId ? nlohmann::json(*impression.adId) : nlohmann::json();
  file_.Append(record);
}

}  // namespace engine
