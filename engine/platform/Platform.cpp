/*
 * Gives access to the platform services held by the current engine's PlatformSystem. A getter
 * fills its slot with the desktop version on first use and returns that same object from then on;
 * a setter puts another implementation in the slot. Nothing is stored in Platform itself, so
 * services and settings belong to the engine's system. Settings that a service reads while it is
 * constructed have to be in place before its getter is first called.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopAppOpenAds.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopAudioAds.h"
#include "engine/platform/DesktopConnectivity.h"
#include "engine/platform/DesktopConsent.h"
#include "engine/platform/DesktopRemoteConfig.h"
#include "engine/platform/DesktopReview.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/Overlay.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/WallClock.h"

namespace engine {
namespace {

// The service in `slot`, made by `make` on first use.
template <class T, class Make>
T& Lazy(std::unique_ptr<T>& slot, Make make) {
  // The factory returns a pointer to the concrete desktop class, which converts to the interface
  // pointer here. It gets the settings as they stand at this moment, and is not run again while
  // the slot stays filled.
  if (!slot) slot = make(PlatformSystem::Get().settings);
  return *slot;
}

// Taking a pointer to member lets one function serve every setter: the caller names the slot, and
// the current engine's system supplies the object.
template <class T>
void Replace(std::unique_ptr<T> PlatformSystem::*slot, std::unique_ptr<T> service) {
  // The slot already holds the new service when the old one is destroyed. A null service leaves
  // the old one in place and does not even look up the system.
  if (service) PlatformSystem::Get().*slot = std::move(service);
}

}  // namespace

// The same struct that Lazy hands to the factories, returned by reference so callers can edit it
// in place.
DesktopServiceSettings& Platform::settings() {
  return PlatformSystem::Get().settings;
}

// Like the getters below, returns a reference into the slot, valid until the service is replaced
// or the system goes away.
AdNetwork& Platform::ads() {
  return Lazy(PlatformSystem::Get().ads,
              [](const auto& s) { return std::make_unique<DesktopAdNetwork>(s); });
}
AppOpenAdService& Platform::appOpenAds() {
  return Lazy(PlatformSystem::Get().appOpenAds,
              [](const auto& s) { return std::make_unique<DesktopAppOpenAds>(s); });
}
AudioAdService& Platform::audioAds() {
  return Lazy(PlatformSystem::Get().audioAds,
              [](const auto& s) { return std::make_unique<DesktopAudioAds>(s); });
}
AnalyticsService& Platform::analytics() {
  return Lazy(PlatformSystem::Get().analytics,
              [](const auto&) { return std::make_unique<DesktopAnalytics>(); });
}
AttributionService& Platform::attribution() {
  return Lazy(PlatformSystem::Get().attribution,
              [](const auto& s) { return std::make_unique<DesktopAttribution>(s); });
}
RemoteConfigService& Platform::remoteConfig() {
  return Lazy(PlatformSystem::Get().remoteConfig,
              [](const auto& s) { return std::make_unique<DesktopRemoteConfig>(s); });
}
ConsentService& Platform::consent() {
  return Lazy(PlatformSystem::Get().consent,
              [](const auto& s) { return std::make_unique<DesktopConsent>(s); });
}
ReviewService& Platform::review() {
  return Lazy(PlatformSystem::Get().review,
              [](const auto&) { return std::make_unique<DesktopReview>(); });
}
ConnectivityService& Platform::connectivity() {
  // Gets the same `offline` setting as the HTTP client, so the two agree when both are created
  // under the same settings.
  return Lazy(PlatformSystem::Get().connectivity,
              [](const auto& s) { return std::make_unique<DesktopConnectivity>(s.offline); });
}
HttpClient& Platform::http() {
  // Until this first runs, or SetHttp fills the slot, PlatformSystem::AfterUpdate finds no client
  // and skips its polling.
  return Lazy(PlatformSystem::Get().http,
              [](const auto& s) { return std::make_unique<CurlHttpClient>(s.offline); });
}
UrlOpener& Platform::urls() {
  return Lazy(PlatformSystem::Get().urls,
              [](const auto& s) { return std::make_unique<DesktopUrlOpener>(s.openExternally); });
}
WallClock& Platform::wallClock() {
  // Needs no settings. Tests that must control time can install a ManualWallClock through
  // SetWallClock.
  return Lazy(PlatformSystem::Get().wallClock,
              [](const auto&) { return std::make_unique<SteadyWallClock>(); });
}
OverlayPresenter& Platform::overlay() {
  // The fallback draws nothing, so a panel opened on it stays open until code closes it or presses
  // one of its buttons. A game that shows panels must install its own presenter first.
  return Lazy(PlatformSystem::Get().overlay,
              [](const auto&) { return std::make_unique<NullOverlayPresenter>(); });
}

void Platform::SetAds(std::unique_ptr<AdNetwork> s) {
  Replace(&PlatformSystem::ads, std::move(s));
}
void Platform::SetAppOpenAds(std::unique_ptr<AppOpenAdService> s) {
  Replace(&PlatformSystem::appOpenAds, std::move(s));
}
void Platform::SetAudioAds(std::unique_ptr<AudioAdService> s) {
  Replace(&PlatformSystem::audioAds, std::move(s));
}
void Platform::SetAnalytics(std::unique_ptr<AnalyticsService> s) {
  Replace(&PlatformSystem::analytics, std::move(s));
}
void Platform::SetAttribution(std::unique_ptr<AttributionService> s) {
  Replace(&PlatformSystem::attribution, std::move(s));
}
void Platform::SetRemoteConfig(std::unique_ptr<RemoteConfigService> s) {
  Replace(&PlatformSystem::remoteConfig, std::move(s));
}
void Platform::SetConsent(std::unique_ptr<ConsentService> s) {
  Replace(&PlatformSystem::consent, std::move(s));
}
void Platform::SetReview(std::unique_ptr<ReviewService> s) {
  Replace(&PlatformSystem::review, std::move(s));
}
// Changes only this slot: an HTTP client that already exists keeps the setup it was made with.
void Platform::SetConnectivity(std::unique_ptr<ConnectivityService> s) {
  Replace(&PlatformSystem::connectivity, std::move(s));
}
void Platform::SetHttp(std::unique_ptr<HttpClient> s) {
  Replace(&PlatformSystem::http, std::move(s));
}
void Platform::SetUrls(std::unique_ptr<UrlOpener> s) {
  Replace(&PlatformSystem::urls, std::move(s));
}
void Platform::SetWallClock(std::unique_ptr<WallClock> s) {
  Replace(&PlatformSystem::wallClock, std::move(s));
}
// Panels recorded by a NullOverlayPresenter are not carried over, so install the presenter before
// services start opening panels.
void Platform::SetOverlay(std::unique_ptr<OverlayPresenter> s) {
  Replace(&PlatformSystem::overlay, std::move(s));
}

}  // namespace engine
