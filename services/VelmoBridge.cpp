/*
 * Forwards the game's ad, analytics, consent and promotion requests to the services behind them.
 * Awake claims the shared slot, and what follows the claim runs just for the component that won
 * it; Start checks the same slot before asking for consent. Calls on the scene's components go
 * through references that may be null and then do nothing, while the ad mediation bridge is looked
 * up afresh at each request. An accepted ad request raises hasShownAds_; a refused one ends in the
 * caller's callback or in a toast.
 */
#include "services/VelmoBridge.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/Consent.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/screens/BannerRoom.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/ServiceSlot.h"
#include "services/AOA.h"
#include "services/AdMediationBridge.h"
#include "services/AdSettings.h"
#include "services/AnalyticsManager.h"
#include "services/AudioAdsManager.h"
#include "services/CrossPromotionPosition.h"
#include "services/GDPRScript.h"
#include "services/PromotionManager.h"
#include "services/ServiceKeys.h"

namespace {

// The banner as the persistent canvas sees it: the live facade's answers.
class FacadeBannerRoom final : public BannerRoom {
 public:
  // The facade is looked up per question, not stored: with none registered the canvas gets false
  // here and a height of 0, otherwise true and 150.
  bool IsBannerReady() const override {
    const VelmoBridge* bridge = VelmoBridge::instance();
    return bridge && bridge->IsBannerReady();
  }
  float GetHeightBanner() const override {
    const VelmoBridge* bridge = VelmoBridge::instance();
    return bridge ? bridge->GetHeightBanner() : 0.0f;
  }
};

}  // namespace

VelmoBridge* VelmoBridge::instance() {
  return ServiceSlot<VelmoBridge>::registered();
}

float VelmoBridge::TimeShowAds() const {
  return AdSettings::TimeShowAds();
}
void VelmoBridge::SetTimeShowAds(float seconds) {
  AdSettings::SetTimeShowAds(seconds);
}
float VelmoBridge::TimeShowAOA() const {
  return AdSettings::TimeShowAOA();
}
void VelmoBridge::SetTimeShowAOA(float seconds) {
  AdSettings::SetTimeShowAOA(seconds);
}

AudioAdsManager* VelmoBridge::AudioAds() const {
  return audioAds.get();
}
PromotionManager* VelmoBridge::Crosspromotion() const {
  return promo.get();
}

void VelmoBridge::Awake() {
  url = "market://details?id=" + engine::Application::identifier();
  // A component that loses the claim returns before it can replace the registered banner room or
  // initialise the ads a second time.
  if (!ServiceSlot<VelmoBridge>::Claim(*this, true)) return;
  // A key set in the scene wins; ServiceKeys fills in an empty one.
  if (attributionAppKey.empty()) attributionAppKey = ServiceKeys::Get().attributionAppKey;
  Seam<BannerRoom>::Register(std::make_unique<FacadeBannerRoom>());
  if (audioAds) audioAds->InitAudio();
  if (aoa) aoa->InitAds();
}

void VelmoBridge::Start() {
  // A component that lost the claim stops here, so consent is not asked for twice.
  if (instance() != this) return;
  if (gdpr) gdpr->CallGDPR();
  engine::Application::SetTargetFrameRate(60);
}

void VelmoBridge::ShowInterstitial(Callback onClose) {
  AdMediationBridge* bridge = AdMediationBridge::instance();
  // onClose is copied, not moved, because a refusal still needs it below.
  if (bridge && bridge->ShowInterAds(onClose)) {
    hasShownAds_ = true;
    return;
  }
  if (onClose) onClose();
}

void VelmoBridge::ShowRewarded(Callback onCompleted, Callback onFailed) {
  AdMediationBridge* bridge = AdMediationBridge::instance();
  // Unlike the interstitial's, these callbacks can be moved, because the refusal path below uses
  // neither.
  if (bridge && bridge->ShowRewardAds(std::move(onCompleted), std::move(onFailed))) {
    hasShownAds_ = true;
    return;
  }
  NoticePanel::Instance().Show("No ads available");
}

void VelmoBridge::ShowBannerAds() {
  // A playing audio ad wins: the request is dropped, not queued, so the banner has to be asked for
  // again afterwards.
  if (audioAds && audioAds->isShowAudioAd) return;
  if (AdMediationBridge* bridge = AdMediationBridge::instance()) bridge->ShowBanner();
}

void VelmoBridge::HideBanner() {
  if (AdMediationBridge* bridge = AdMediationBridge::instance()) bridge->HiddenBanner();
}

void VelmoBridge::ShowAudioAd() {
  if (audioAds) audioAds->ShowAdAudio();
}

void VelmoBridge::ShowAoaOnStartUp() {
  if (IsFirstShowAoa) return;
  // Raised before the check for aoa, so a call made with no such component still uses up the one
  // request.
  IsFirstShowAoa = true;
  if (aoa) aoa->ShowAdsOnStartUp();
}

void VelmoBridge::LogEvent(const std::string& eventName) {
  AnalyticsManager::LogGameEvent(eventName);
}

void VelmoBridge::LogEvent(const std::string& eventName, const std::string& paramName,
                           const std::string& paramValue) {
  AnalyticsManager::LogGameEvent(eventName, paramName, paramValue);
}

void VelmoBridge::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  AnalyticsManager::LogGameEvent(eventName, parameters);
}

void VelmoBridge::SetUserProperty(const std::string& /*str1*/, const std::string& /*str2*/) {}

std::string VelmoBridge::GetConfig(const std::string& cfgName) const {
  return AnalyticsManager::GetConfigData(cfgName);
}

bool VelmoBridge::HasInternet() const {
  return engine::Platform::connectivity().reachability() !=
         engine::NetworkReachability::NotReachable;
}

void VelmoBridge::RateGame() {
  engine::Platform::urls().OpenUrl(url);
}

void VelmoBridge::OnConfirmAds() {
  LoadAndShowCmpFlow();
}

void VelmoBridge::LoadAndShowCmpFlow() {
  // The form may answer after this object is gone, so the lambda holds a Ref and tests it rather
  // than using a raw this. An error is logged and leaves isHaveGDPR as it was.
  engine::Platform::consent().ShowPrivacyOptionsForm(
      [self = engine::Ref<VelmoBridge>(this)](std::optional<engine::ConsentError> error) {
        if (!self) return;
        if (error)
          engine::Log::Error("Error showing privacy options form with error: {}", error->message);
        else
          self->isHaveGDPR = true;
      });
}

void VelmoBridge::SetCrosspromotionPosition(int positionID) {
  // The cast checks no range: positionID must already be the number of a CrossPromotionPosition.
  if (promo) promo->SetPosition(static_cast<CrossPromotionPosition>(positionID));
}

void VelmoBridge::ShowPromotion() {
  if (promo) promo->ShowPromotion();
}

void VelmoBridge::HidePromotion() {
  if (promo) promo->HidePromotion();
}

bool VelmoBridge::ShowRewardedInterstitial(const Callback& /*onSuccess*/,
                                           const Callback& /*onFailed*/) {
  return true;
}
