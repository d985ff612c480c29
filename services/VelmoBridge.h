#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/EventParameters.h"

class AnalyticsManager;
class PromotionManager;
class AOA;
class GDPRScript;
class AudioAdsManager;

// The one door from the game to its outside services: interstitial, rewarded, banner,
// app-open and audio ads, analytics events and remote settings, consent, the store page,
// the cross-promotion button and connectivity. Every operation returns at once; results
// come back as callbacks on the main thread. Lives on a persistent object; the first to
// wake registers in instance(), a later one destroys its own object.
class VelmoBridge : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The registered facade, or null.
  static VelmoBridge* instance();

  // The store page: "market://details?id=" and the app's identifier (set when it wakes).
  std::string url;
  // Read by the space event; nothing writes it.
  bool TurnOnEventPack = true;
  // Set once the start-up app-open ad has been asked for.
  bool IsFirstShowAoa = false;
  // Whether the privacy-options button is offered (set by the consent step).
  bool isHaveGDPR = false;
  // The service components on this object (set by the scene).
  engine::Ref<AnalyticsManager> analytics;
  engine::Ref<PromotionManager> promo;
  engine::Ref<AOA> aoa;
  engine::Ref<GDPRScript> gdpr;
  engine::Ref<AudioAdsManager> audioAds;
  // Passed to the attribution service and into every impression record (a setting).
  std::string attributionAppKey;

  // Whether the rate popup offers coins for a rating (remote configuration; this run only).
  bool GetCoinRate() const { return getCoinRate_; }
  void SetGetCoinRate(bool on) { getCoinRate_ = on; }
  // Set whenever an interstitial or rewarded ad is shown.
  bool HasShownAds() const { return hasShownAds_; }
  // The stored "TimeShowAds" and "TimeShowAOA" (seconds).
  float TimeShowAds() const;
  void SetTimeShowAds(float seconds);
  float TimeShowAOA() const;
  void SetTimeShowAOA(float seconds);
  AudioAdsManager* AudioAds() const;
  PromotionManager* Crosspromotion() const;

  void Awake() override;
  // Runs the consent step and sets the frame rate to 60.
  void Start() override;

  // Shows an interstitial under its pacing. Shown: `onClose` runs on the frame after the ad
  // closes. Refused (interval not over, none loaded): `onClose` runs now, before return.
  void ShowInterstitial(Callback onClose = {});
  // Shows a rewarded ad: `onCompleted` runs on the frame after it closes (every close
  // counts). None available: the toast "No ads available" and no callback. `onFailed` is
  // never run.
  void ShowRewarded(Callback onCompleted, Callback onFailed = {});
  // Displays the bottom banner unless the audio icon ad is playing.
  void ShowBannerAds();
  void HideBanner();
  // The banner's height in canvas units.
  float GetHeightBanner() const { return 150.0f; }
  bool IsBannerReady() const { return true; }
  // Shows the audio icon ad when one is available (each single-player launch).
  void ShowAudioAd();
  // The first call of the run asks for the start-up app-open ad; later calls do nothing.
  void ShowAoaOnStartUp();

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName,
                const std::string& paramValue);
  void LogEvent(const std::string& eventName, const EventParameters& parameters);
  // Sends nothing (the user properties are not collected).
  void SetUserProperty(const std::string& str1, const std::string& str2);
  // The remote configuration's text of a key.
  std::string GetConfig(const std::string& cfgName) const;
  // True when the device reports any network; no connection is attempted.
  bool HasInternet() const;

  // Opens the store page.
  void RateGame();
  // Opens the privacy-options form.
  void OnConfirmAds();
  void LoadAndShowCmpFlow();

  // The cross-promotion button's corner (a CrossPromotionPosition number) and visibility.
  void SetCrosspromotionPosition(int positionID);
  void ShowPromotion();
  void HidePromotion();
  // Nothing to do on the desktop.
  void ShareGame() {}
  void LogAdsSpam() {}
  // Answers true and shows nothing: there is no rewarded interstitial.
  bool ShowRewardedInterstitial(const Callback& onSuccess, const Callback& onFailed);

 private:
  bool getCoinRate_ = false;
  bool hasShownAds_ = false;
};
