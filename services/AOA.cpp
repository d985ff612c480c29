/*
 * Keeps one app-open ad loaded, shows it on request or on a return from the background, and
 * reports its paid value. InitAds starts the service, whose callback asks for the first load;
 * OnLoaded takes the ad and wires its events, and both closed and failedToOpen lead back to
 * LoadAppOpenAd. OnApplicationPause works in two halves: leaving stores the time and the
 * permission, returning reads both. Service callbacks hold a Ref to the component and test it, so
 * an answer that comes after the component is gone does nothing.
 */
#include "services/AOA.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "services/AdMediationBridge.h"
#include "services/AdSettings.h"
#include "services/AnalyticsManager.h"
#include "services/ServiceKeys.h"
#include "services/VelmoBridge.h"

namespace {

constexpr double kExpirySeconds = 4.0 * 3600.0;
constexpr double kLongAdGuardSeconds = 1.0;

double Now() {
  return engine::Platform::wallClock().Seconds();
}

}  // namespace

void AOA::Awake() {
  // Gives the first return a starting point; from the default 0 the absence would count the whole
  // wall-clock reading.
  _timeStartPause = Now();
  if (appopenID.empty()) appopenID = ServiceKeys::Get().appOpenUnitId;
}

void AOA::InitAds() {
  engine::Platform::appOpenAds().Initialize([self = engine::Ref<AOA>(this)] {
    if (self) self->LoadAppOpenAd();
  });
}

// Destroys the held ad; the object itself goes on a later frame, since this may run inside
// one of its own events.
void AOA::ReleaseHeldAd() {
  if (!appOpenAd) return;
  appOpenAd->Destroy();
  // The move leaves appOpenAd null at once, while the posted task keeps its share of the ad until
  // it runs. A closed or failedToOpen handler stored in the ad can therefore finish after calling
  // LoadAppOpenAd.
  engine::MainThread::Post([old = std::move(appOpenAd)] {});
  appOpenAd.reset();
}

void AOA::LoadAppOpenAd() {
  ReleaseHeldAd();
  engine::Log::Info("Loading the app open ad.");
  engine::Platform::appOpenAds().Load(
      appopenID, [self = engine::Ref<AOA>(this)](std::shared_ptr<engine::AppOpenAd> ad,
                                                 std::optional<engine::AdError> error) {
        if (self) self->OnLoaded(std::move(ad), std::move(error));
      });
}

void AOA::OnLoaded(std::shared_ptr<engine::AppOpenAd> ad, std::optional<engine::AdError> error) {
  if (error || !ad) {
    engine::Log::Error("app open ad failed to load an ad with error : {}",
                       error ? error->message : std::string("no ad"));
    return;
  }
  engine::Log::Info("App open ad loaded with response : {}", ad->responseText());
  _expireTime = Now() + kExpirySeconds;
  // Two loads in flight: the later ad replaces the earlier one.
  ReleaseHeldAd();
  appOpenAd = std::move(ad);
  auto& e = appOpenAd->events();
  e.paid.Subscribe(*this, [this](const engine::AdPaidValue& v) { PaidReport(v); });
  e.impressionRecorded.Subscribe(*this,
                                 [] { engine::Log::Info("App open ad recorded an impression."); });
  e.clicked.Subscribe(*this, [] { engine::Log::Info("App open ad was clicked."); });
  e.opened.Subscribe(*this, [] { engine::Log::Info("App open ad full screen content opened."); });
  e.closed.Subscribe(*this, [this] {
    LoadAppOpenAd();
    engine::Log::Info("App open ad full screen content closed.");
  });
  e.failedToOpen.Subscribe(*this, [this](const engine::AdError& err) {
    LoadAppOpenAd();
    engine::Log::Error("App open ad failed to open full screen content with error : {}",
                       err.message);
  });
}

void AOA::ShowAppOpenAd() {
  if (appOpenAd && appOpenAd->CanShowAd()) {
    engine::Log::Info("Showing app open ad.");
    appOpenAd->Show();
    // Set as soon as Show is called, before opened or failedToOpen tells how it went.
    isAppOpenAdsShowOnStartUp = true;
    return;
  }
  engine::Log::Error("App open ad is not ready yet.");
  isAppOpenAdsShowOnStartUp = false;
}

void AOA::ShowAdsOnStartUp() {
  if (isAppOpenAdsShowOnStartUp)
    LoadAppOpenAd();
  else
    ShowAppOpenAd();
}

void AOA::ShowAdIfReady() {
  engine::Log::Info("ShowAdIfReady");
  ShowAppOpenAd();
}

void AOA::OnApplicationPause(bool paused) {
  if (paused) {
    _timeStartPause = Now();
    const AdMediationBridge* bridge = AdMediationBridge::instance();
    // Judged on leaving, because on return the time away would count too: a request 0.3 s before
    // leaving gives 0.3 < 1 and blocks, but after 30 s away it would read 30.3 and pass. With no
    // bridge the ad is allowed.
    canShowAds = !bridge || bridge->SecondsSinceLongAd() >= kLongAdGuardSeconds;
    return;
  }
  const double away = Now() - _timeStartPause;
  engine::Log::Info("App open ad: back after {:.1f} s in the background", away);
  // Strictly longer: with the default 10, an absence of 10.0 s shows nothing and 10.1 s does.
  // canShowAds starts false, so a return with no pause before it shows nothing either.
  if (away > AdSettings::TimeShowAOA() && canShowAds) ShowAdIfReady();
}

void AOA::PaidReport(const engine::AdPaidValue& value) {
  const std::string network = appOpenAd ? appOpenAd->adapterClassName() : std::string();
  AnalyticsManager::LogGameEvent("paid_ad_impression", {{"valuemicros", value.valueMicros},
                                                        {"currency", value.currencyCode},
                                                        {"precision", value.precision},
                                                        {"adunitid", appopenID},
                                                        {"network", network}});
  const VelmoBridge* bridge = VelmoBridge::instance();
  engine::AttributionImpression record;
  record.adPlatform = ServiceKeys::Get().appOpenAdPlatform;
  record.mediationPlatform = network;
  record.appId = bridge ? bridge->attributionAppKey : ServiceKeys::Get().attributionAppKey;
  record.adId = appopenID;
  record.adType = 2;
  // From millionths of a unit for one impression to units per thousand impressions: 2500 micros is
  // 0.0025, and a thousand of those make 2.5, which is 2500 / 1000.
  record.ecpm = static_cast<double>(value.valueMicros) / 1000.0;
  record.currency = "USD";
  record.rendered = true;
  engine::Platform::attribution().RecordAdImpression(record);
}
