#pragma once

// The facade's two stored ad settings (preferences store), written by remote configuration.
// A stored value that is negative or not a number reads as the default.
class AdSettings {
 public:
  static constexpr float kDefaultTimeShowAds = 45.0f;  // seconds of game time
  static constexpr float kDefaultTimeShowAOA = 10.0f;  // seconds in the background

  // "TimeShowAds": the least game time between two interstitials.
  static float TimeShowAds();
  static void SetTimeShowAds(float seconds);
  // "TimeShowAOA": the background time that a return must exceed for an app-open ad.
  static float TimeShowAOA();
  static void SetTimeShowAOA(float seconds);
};
