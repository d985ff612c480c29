#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/AppOpenAds.h"

// The app-open ad: shown once at start-up and on a return to the app after more than
// "TimeShowAOA" seconds in the background, unless a long ad request or an audio-ad click
// came less than 1 s before the app left. Keeps one loaded ad at hand and reloads after
// every showing or failure to show. Durations use the monotonic wall clock. Lives on the
// facade's object.
class AOA : public engine::Component {
 public:
  // The ad unit requested (a setting; taken from ServiceKeys when left empty).
  std::string appopenID;
  // True after an app-open ad was shown; false after a showing found no ad ready.
  bool isAppOpenAdsShowOnStartUp = false;
  // Wall-clock seconds at which the held ad expires (4 h after its load).
  std::optional<double> _expireTime;
  // The loaded ad, if any.
  std::shared_ptr<engine::AppOpenAd> appOpenAd;
  // Wall-clock seconds at which the app last went to the background.
  double _timeStartPause = 0.0;
  // Decided on leaving: whether an app-open ad may show on return.
  bool canShowAds = false;

  void Awake() override;
  void OnApplicationPause(bool paused) override;

  // Starts the mobile-ads service, then loads an ad.
  void InitAds();
  // Forgets the held ad and requests a new one.
  void LoadAppOpenAd();
  void ShowAppOpenAd();
  // Through the facade, at most once per run: loads when an ad was already shown, else shows.
  void ShowAdsOnStartUp();
  void ShowAdIfReady();

 private:
  void ReleaseHeldAd();
  void OnLoaded(std::shared_ptr<engine::AppOpenAd> ad, std::optional<engine::AdError> error);
  void PaidReport(const engine::AdPaidValue& value);
};
