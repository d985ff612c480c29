#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/Platform.h"

namespace engine {

// Holds the current engine's platform services and its main-thread queue. In AfterUpdate
// it polls the HTTP client, then runs the calls posted before this frame began.
class PlatformSystem final : public EngineSystem {
 public:
  PlatformSystem();
  ~PlatformSystem() override;

  // The current engine's system, added on first use.
  static PlatformSystem& Get();

  void Post(std::function<void()> call);
  void AfterUpdate() override;
  void Shutdown() override;

  DesktopServiceSettings settings;
  // Filled on first use (Platform.cpp).
  std::unique_ptr<OverlayPresenter> overlay;
  std::unique_ptr<WallClock> wallClock;
  std::unique_ptr<ConnectivityService> connectivity;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<AdNetwork> ads;
  std::unique_ptr<AppOpenAdService> appOpenAds;
  std::unique_ptr<AudioAdService> audioAds;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<ConsentService> consent;
  std::unique_ptr<ReviewService> review;

 private:
  struct Posted {
    std::uint64_t frame = 0;  // the frame count when posted
    std::function<void()> call;
  };
  std::vector<Posted> queue_;
};

}  // namespace engine
