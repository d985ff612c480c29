/*
 * Gates interstitials by game time and keeps a separate wall-clock stamp of long-ad activity.
 * ShowInterAds compares game time with lastTimeShowAd, while SecondsSinceLongAd measures from the
 * stamp. Requests pass on to the manager, and without one they return false or do nothing.
 */
#include "services/AdMediationBridge.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "foundation/wiring/ServiceSlot.h"
#include "services/AdMediationManager.h"
#include "services/AdSettings.h"

AdMediationBridge* AdMediationBridge::instance() {
  return ServiceSlot<AdMediationBridge>::registered();
}

float AdMediationBridge::TimeShowAds() const {
  return AdSettings::TimeShowAds();
}

void AdMediationBridge::Awake() {
  ServiceSlot<AdMediationBridge>::Claim(*this, true);
}

void AdMediationBridge::StampLongAd() {
  lastTimeShowLongAds = engine::Platform::wallClock().Seconds();
}

double AdMediationBridge::SecondsSinceLongAd() const {
  if (!lastTimeShowLongAds) return std::numeric_limits<double>::max();
  return engine::Platform::wallClock().Seconds() - *lastTimeShowLongAds;
}

bool AdMediationBridge::ShowInterAds(Callback onClose) {
  StampLongAd();
  const double now = engine::Time::timeAsDouble();
  // With the default 45 and a last showing at 100, a request at 140 is refused and one at 145 goes
  // on. Only a successful showing moves lastTimeShowAd here, so refusals don't lengthen the wait.
  if (now - lastTimeShowAd < TimeShowAds()) return false;
  if (!mediation || !mediation->ShowInterstitial(std::move(onClose))) return false;
  lastTimeShowAd = now;
  return true;
}

bool AdMediationBridge::ShowRewardAds(Callback onCompleted, Callback onFailed) {
  StampLongAd();
  return mediation && mediation->ShowReward(std::move(onCompleted), std::move(onFailed));
}

void AdMediationBridge::ShowBanner() {
  if (mediation) mediation->ShowBanner();
}

void AdMediationBridge::HiddenBanner() {
  if (mediation) mediation->HiddenBanner();
}

void AdMediationBridge::ShowInterTest() {
  ShowInterAds({});
}

void AdMediationBridge::ShowRewardTest() {
  ShowRewardAds({}, {});
}
