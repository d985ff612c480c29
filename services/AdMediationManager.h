#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/AdNetwork.h"

// Runs the ad-mediation service: starts it, loads and shows interstitial, rewarded and
// banner ads, retries failed loads with a back-off of 2, 4, 8, 16, 32 and then 64 s of
// game time, turns close events into flags handed to the callers on the next frame, and
// reports every impression to analytics and to the attribution service. Nothing is loaded
// until InitAds (the end of the consent step), except what a refused request asks for.
class AdMediationManager : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* REWARDED_INSTANCE_ID = "GameRewarded";
  static constexpr const char* INTERSTITIAL_INSTANCE_ID = "GameInter";
  static constexpr const char* BANNER_INSTANCE_ID = "GameBanner";

  // Consecutive failed interstitial loads / reports that no rewarded ad is available.
  float retryAttemptInter = 0.0f;
  float retryAttemptReward = 0.0f;
  bool interClosedFlag = false;
  Callback onInterClose;
  bool rewardClosedFlag = false;
  bool rewardCompletedFlag = false;
  Callback rvCompletetd;
  Callback rvFailed;  // held with the request, never run
  // Consecutive failed banner loads; nothing reloads the banner, so it stays 0.
  float retryAttemptBanner = 0.0f;

  // Seconds before the next load after `attempts` consecutive failures: 2^min(6, attempts).
  static float RetryDelay(float attempts);

  // Validates the integration, logs the engine version and starts the service.
  void Start() override;
  // CheckInterstitial, then CheckRewardedVideo.
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // The end of the consent step (runs once): subscribes the events and loads the
  // interstitial, the rewarded ad and the banner, then starts the attribution service.
  void InitAds();
  // Shows the loaded interstitial; `onClose` runs on the frame after it closes. False (and
  // a new load) when none is ready.
  bool ShowInterstitial(Callback onClose);
  // Shows the loaded rewarded ad; `onCompleted` runs on the frame after it closes. False
  // (and a new load) when none is available.
  bool ShowReward(Callback onCompleted, Callback onFailed);
  void ShowBanner();
  void HiddenBanner();
  void LoadInterstitial();
  void LoadRewardedAd();
  bool isReadyInter() const;
  bool isReadyRewardedVideo() const;
  bool adsStarted() const { return adsStarted_; }
  // A new banner load of the same size and position (nothing calls it: a failed banner load
  // is not retried).
  void DelayInitBanner();

  // Handlers of an ad test screen: the first three load or show through the service; all
  // write a log line.
  void ShowRewardedVideoButtonClicked();
  void LoadInterstitialButtonClicked();
  void ShowInterstitialButtonClicked();
  void LoadDemandOnlyRewardedVideo();

 private:
  void InitMediation();
  void InitAttributionSDK();
  void CheckInterstitial();
  void CheckRewardedVideo();
  void OnLoaded(engine::AdFormat format);
  void OnLoadFailed(engine::AdFormat format, const engine::AdError& error);
  void OnShowFailed(engine::AdFormat format, const engine::AdError& error);
  void OnClosed(engine::AdFormat format);
  void ImpressionSuccessEvent(const engine::AdImpression& impression);

  bool adsStarted_ = false;
};
