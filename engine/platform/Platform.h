/*
 * Declares the static front through which engine and game code reach the platform services.
 * Callers adjust the settings or install replacements first, then use the getters, which return
 * references and keep ownership inside the engine. The functions carry no state of their own; they
 * work on the current engine's PlatformSystem.
 */
#pragma once

#include <memory>

#include "engine/platform/DesktopServiceSettings.h"

namespace engine {

// Forward declarations keep the service headers out of this one. To call a service's methods, or
// to pass a unique_ptr to a setter, a caller must include that service's own header.
class AdNetwork;
class AppOpenAdService;
class AudioAdService;
class AnalyticsService;
class AttributionService;
class RemoteConfigService;
class ConsentService;
class ReviewService;
class ConnectivityService;
class HttpClient;
class UrlOpener;
class WallClock;
class OverlayPresenter;

// The phone-only services of the current engine. Each is created on first use as its
// desktop stand-in, configured by settings(); a Set call replaces it (tests, other
// platforms; null is ignored). Main thread only.
class Platform {
 public:
  // Edit these before the first getter call, since a service is built from the values found then.
  static DesktopServiceSettings& settings();

  static AdNetwork& ads();
  static AppOpenAdService& appOpenAds();
  static AudioAdService& audioAds();
  static AnalyticsService& analytics();
  static AttributionService& attribution();
  static RemoteConfigService& remoteConfig();
  static ConsentService& consent();
  static ReviewService& review();
  static ConnectivityService& connectivity();
  static HttpClient& http();
  static UrlOpener& urls();
  static WallClock& wallClock();
  static OverlayPresenter& overlay();

  // The setters take ownership and destroy the previous service at once, so a reference obtained
  // from a getter must not be kept across the matching Set call.
  static void SetAds(std::unique_ptr<AdNetwork> service);
  static void SetAppOpenAds(std::unique_ptr<AppOpenAdService> service);
  static void SetAudioAds(std::unique_ptr<AudioAdService> service);
  static void SetAnalytics(std::unique_ptr<AnalyticsService> service);
  static void SetAttribution(std::unique_ptr<AttributionService> service);
  static void SetRemoteConfig(std::unique_ptr<RemoteConfigService> service);
  static void SetConsent(std::unique_ptr<ConsentService> service);
  static void SetReview(std::unique_ptr<ReviewService> service);
  static void SetConnectivity(std::unique_ptr<ConnectivityService> service);
  static void SetHttp(std::unique_ptr<HttpClient> service);
  static void SetUrls(std::unique_ptr<UrlOpener> service);
  static void SetWallClock(std::unique_ptr<WallClock> clock);
  static void SetOverlay(std::unique_ptr<OverlayPresenter> presenter);
};

}  // namespace engine
