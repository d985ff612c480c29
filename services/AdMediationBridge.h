#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdMediationManager;

// Stands between the facade and the ad manager: applies the interstitial pacing and stamps
// the moment of every long ad request (interstitial or rewarded, shown or not) and of every
// audio-ad click, which the app-open ad reads. Lives on its own persistent object.
class AdMediationBridge : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static AdMediationBridge* instance();

  // The ad manager (set by the scene).
  engine::Ref<AdMediationManager> mediation;
  // Game time (scaled seconds since launch) of the last interstitial shown.
  double lastTimeShowAd = 0.0;
  // Wall-clock seconds (monotonic) of the latest long ad request or audio-ad click; none
  // before the first.
  std::optional<double> lastTimeShowLongAds;

  // The stored least number of game seconds between two interstitials.
  float TimeShowAds() const;

  void Awake() override;

  // Stamps the long-ad moment, then shows an interstitial when the interval since the last
  // one is over and one is loaded; false (nothing shown) otherwise.
  bool ShowInterAds(Callback onClose);
  // Stamps the long-ad moment and shows a rewarded ad when one is available (no pacing).
  bool ShowRewardAds(Callback onCompleted, Callback onFailed);
  void ShowBanner();
  void HiddenBanner();
  // The two requests above with no callbacks, for a test button.
  void ShowInterTest();
  void ShowRewardTest();

  // Stamps lastTimeShowLongAds with the wall clock now.
  void StampLongAd();
  // Wall-clock seconds since the last stamp; very large before the first.
  double SecondsSinceLongAd() const;
};
