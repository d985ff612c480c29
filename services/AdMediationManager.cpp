/*
 * Carries ads from load to show to close and back to load, driven by the service's events. InitAds
 * loads the three formats and subscribes the handlers; a failed interstitial or rewarded load
 * schedules another through Invoke, and a successful one resets its failure count.
 * ShowInterstitial and ShowReward store the caller's callback and call Show; OnClosed raises a
 * flag, and the next Update takes the callback, runs it and reloads. Impressions go to both
 * analytics and attribution.
 */
#include "services/AdMediationManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Platform.h"
#include "services/AnalyticsManager.h"
#include "services/ServiceKeys.h"
#include "services/VelmoBridge.h"

namespace {

using engine::AdFormat;

// The bridge's key wins when there is a bridge; PreInit, Init and this class's impression records
// all take their key from here.
std::string AttributionKey() {
  const VelmoBridge* bridge = VelmoBridge::instance();
  return bridge ? bridge->attributionAppKey : ServiceKeys::Get().attributionAppKey;
}

}  // namespace

// The cap acts on the exponent: 3 attempts give 2^3 = 8 s, 6 give 64 s, and 9 still give 2^6 = 64
// s.
float AdMediationManager::RetryDelay(float attempts) {
  return std::pow(2.0f, std::min(6.0f, attempts));
}

void AdMediationManager::Start() {
  auto& ads = engine::Platform::ads();
  engine::Log::Info("ads: validating the integration");
  ads.ValidateIntegration();
  engine::Log::Info("ads: engine version {}", ads.engineVersion());
  ads.Init(ServiceKeys::Get().mediationAppKey);
}

void AdMediationManager::Update() {
  CheckInterstitial();
  CheckRewardedVideo();
}

void AdMediationManager::OnApplicationPause(bool paused) {
  engine::Log::Info("ads: application paused = {}", paused);
  engine::Platform::ads().SetPaused(paused);
}

void AdMediationManager::InitAds() {
  // A second pass would subscribe the handlers again, so one failed load would count twice and one
  // impression would be reported twice.
  if (adsStarted_) return;
  adsStarted_ = true;
  InitMediation();
  InitAttributionSDK();
}

void AdMediationManager::InitMediation() {
  auto& ads = engine::Platform::ads();
  ads.Load(AdFormat::Interstitial);
  ads.Load(AdFormat::Rewarded);
  ads.Load(AdFormat::Banner);
  auto& e = ads.events();
  e.initialized.Subscribe(*this, [] { engine::Log::Info("ads: initialisation completed"); });
  e.impression.Subscribe(*this,
                         [this](const engine::AdImpression& i) { ImpressionSuccessEvent(i); });
  e.loaded.Subscribe(*this, [this](AdFormat f) { OnLoaded(f); });
  e.loadFailed.Subscribe(*this,
                         [this](AdFormat f, const engine::AdError& err) { OnLoadFailed(f, err); });
  e.opened.Subscribe(
      *this, [](AdFormat f) { engine::Log::Info("ads: {} opened", engine::AdFormatName(f)); });
  e.clicked.Subscribe(
      *this, [](AdFormat f) { engine::Log::Info("ads: {} clicked", engine::AdFormatName(f)); });
  e.showFailed.Subscribe(*this,
                         [this](AdFormat f, const engine::AdError& err) { OnShowFailed(f, err); });
  e.closed.Subscribe(*this, [this](AdFormat f) { OnClosed(f); });
  e.rewarded.Subscribe(*this, [] { engine::Log::Info("ads: rewarded ad watched to its end"); });
}

void AdMediationManager::InitAttributionSDK() {
  auto& attribution = engine::Platform::attribution();
  const std::string key = AttributionKey();
  attribution.PreInit(key);
  engine::AttributionConfig config;
  config.logging = true;
  config.remoteConfig = true;
  attribution.Init(
      key, config, [](int code) { engine::Log::Info("attribution: initialised, code {}", code); },
      [](int error, const std::string& data) {
        if (error != 0)
          engine::Log::Info("attribution: error {}", error);
        else
          engine::Log::Info("attribution: {}", data);
      });
}

bool AdMediationManager::ShowInterstitial(Callback onClose) {
  auto& ads = engine::Platform::ads();
  // Refused before any state is touched: the caller's callback is dropped, and the load asked for
  // here serves a later request.
  if (!ads.IsReady(AdFormat::Interstitial)) {
    engine::Log::Info("Ad not ready");
    LoadInterstitial();
    return false;
  }
  // Kept only for an ad that shows, so a refused request never takes over the close of one
  // already on screen.
  onInterClose = std::move(onClose);
  // Lowered before Show, so a flag left by an earlier close can't make the next Update run the new
  // callback while the ad is still open.
  interClosedFlag = false;
  engine::Log::Info("Showing");
  ads.Show(AdFormat::Interstitial);
  return true;
}

// True means that Show was called, not that the ad was watched; onCompleted comes later, through
// OnClosed and CheckRewardedVideo.
bool AdMediationManager::ShowReward(Callback onCompleted, Callback onFailed) {
  auto& ads = engine::Platform::ads();
  if (!ads.IsReady(AdFormat::Rewarded)) {
    engine::Log::Info("Ad not ready");
    LoadRewardedAd();
    return false;
  }
  // As above: a refused request never takes over the reward of the ad on screen.
  rewardClosedFlag = false;
  rewardCompletedFlag = false;
  rvCompletetd = std::move(onCompleted);
  rvFailed = std::move(onFailed);
  engine::Log::Info("Showing");
  ads.Show(AdFormat::Rewarded);
  return true;
}

void AdMediationManager::ShowBanner() {
  engine::Platform::ads().DisplayBanner();
}
void AdMediationManager::HiddenBanner() {
  engine::Platform::ads().HideBanner();
}

void AdMediationManager::DelayInitBanner() {
  engine::Platform::ads().Load(AdFormat::Banner);
}

void AdMediationManager::ShowRewardedVideoButtonClicked() {
  auto& ads = engine::Platform::ads();
  engine::Log::Info("ads: test screen: show rewarded video");
  // Leaves the stored callbacks as they are; the close still raises the flags, so Update reloads
  // afterwards.
  if (ads.IsReady(AdFormat::Rewarded)) ads.Show(AdFormat::Rewarded);
}

void AdMediationManager::LoadInterstitialButtonClicked() {
  engine::Log::Info("ads: test screen: load interstitial");
  LoadInterstitial();
}

void AdMediationManager::ShowInterstitialButtonClicked() {
  auto& ads = engine::Platform::ads();
  engine::Log::Info("ads: test screen: show interstitial");
  if (ads.IsReady(AdFormat::Interstitial)) ads.Show(AdFormat::Interstitial);
}

void AdMediationManager::LoadDemandOnlyRewardedVideo() {
  engine::Log::Info("ads: test screen: demand-only rewarded video");
}

void AdMediationManager::LoadInterstitial() {
  engine::Platform::ads().Load(AdFormat::Interstitial);
}

void AdMediationManager::LoadRewardedAd() {
  engine::Log::Info("LoadRewardedAd : ");
  engine::Platform::ads().Load(AdFormat::Rewarded);
}

bool AdMediationManager::isReadyInter() const {
  return engine::Platform::ads().IsReady(AdFormat::Interstitial);
}

bool AdMediationManager::isReadyRewardedVideo() const {
  return engine::Platform::ads().IsReady(AdFormat::Rewarded);
}

void AdMediationManager::OnLoaded(AdFormat format) {
  engine::Log::Info("ads: {} loaded", engine::AdFormatName(format));
  // Back to 0, so the next failure waits 2 s again instead of carrying on from the last delay.
  if (format == AdFormat::Interstitial) retryAttemptInter = 0.0f;
  if (format == AdFormat::Rewarded) retryAttemptReward = 0.0f;
}

void AdMediationManager::OnLoadFailed(AdFormat format, const engine::AdError& error) {
  engine::Log::Info("ads: {} failed to load: {} {}", engine::AdFormatName(format), error.code,
                    error.message);
  if (format == AdFormat::Interstitial) {
    // Counted before the delay is worked out, so the first failure waits 2^1 = 2 s and the fourth
    // in a row 2^4 = 16 s. The rewarded branch keeps its own count, so trouble with one format
    // doesn't slow the other. A banner failure is only logged.
    retryAttemptInter += 1.0f;
    Invoke(
        "LoadInterstitial", [this] { LoadInterstitial(); }, RetryDelay(retryAttemptInter));
  } else if (format == AdFormat::Rewarded) {
    retryAttemptReward += 1.0f;
    Invoke(
        "LoadRewardedAd", [this] { LoadRewardedAd(); }, RetryDelay(retryAttemptReward));
  }
}

void AdMediationManager::OnShowFailed(AdFormat format, const engine::AdError& error) {
  engine::Log::Info("ads: {} failed to show: {}", engine::AdFormatName(format), error.message);
  // Reloads at once, with no back-off: the failure count belongs to loads, and the result of this
  // load will adjust it.
  if (format == AdFormat::Interstitial) LoadInterstitial();
  if (format == AdFormat::Rewarded) LoadRewardedAd();
}

// Runs inside the service's event, so it only raises flags and leaves the callers' code to Update.
// A closed banner raises none.
void AdMediationManager::OnClosed(AdFormat format) {
  engine::Log::Info("ads: {} closed", engine::AdFormatName(format));
  if (format == AdFormat::Interstitial) interClosedFlag = true;
  if (format == AdFormat::Rewarded) {
    rewardClosedFlag = true;
    rewardCompletedFlag = true;
  }
}

void AdMediationManager::CheckInterstitial() {
  if (!interClosedFlag) return;
  // Lowered before the callback runs; lowering it afterwards could wipe out a close raised during
  // the call.
  interClosedFlag = false;
  // The exchange empties the member before the call, so the callback runs once, and one that
  // itself asks for another interstitial can store a new callback without this step wiping it. An
  // empty callback is skipped.
  if (Callback call = std::exchange(onInterClose, nullptr)) call();
  LoadInterstitial();
}

void AdMediationManager::CheckRewardedVideo() {
  if (!rewardClosedFlag) return;
  rewardClosedFlag = false;
  if (Callback call = std::exchange(rvCompletetd, nullptr)) call();
  rewardCompletedFlag = false;
  LoadRewardedAd();
}

void AdMediationManager::ImpressionSuccessEvent(const engine::AdImpression& impression) {
  // An impression without a revenue figure is still reported, with 0.
  const double revenue = impression.revenue.value_or(0.0);
  const ServiceKeys& keys = ServiceKeys::Get();
  AnalyticsManager::LogGameEvent("ad_impression", {{"ad_platform", keys.mediationPlatformName},
                                                   {"ad_source", impression.adNetwork},
                                                   {"ad_unit_name", impression.adFormat},
                                                   {"ad_format", impression.adUnit},
                                                   {"value", revenue},
                                                   {"currency", "USD"}});
  engine::Log::Info("ads: impression {} {}", impression.ToString(), impression.allData);
  engine::AttributionImpression record;
  record.adPlatform = keys.attributionAdPlatform;
  record.mediationPlatform = keys.attributionMediationPlatform;
  record.appId = AttributionKey();
  // The impression's format picks the instance name and the type code; a format outside these
  // three would leave both as the record was constructed.
  if (impression.unit == AdFormat::Banner) {
    record.adId = BANNER_INSTANCE_ID;
    record.adType = 5;
  } else if (impression.unit == AdFormat::Interstitial) {
    record.adId = INTERSTITIAL_INSTANCE_ID;
    record.adType = 3;
  } else if (impression.unit == AdFormat::Rewarded) {
    record.adId = REWARDED_INSTANCE_ID;
    record.adType = 1;
  }
  // From revenue for one impression to revenue per thousand: 0.0025 becomes 2.5.
  record.ecpm = revenue * 1000.0;
  record.currency = "USD";
  record.rendered = true;
  engine::Platform::attribution().RecordAdImpression(record);
}
