#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The audio icon ad: an advertisement heard while the game goes on, shown as a small icon
// at the bottom left. While it plays the banner is held back; when it ends the banner comes
// back. A click on its icon counts as a long ad for the app-open rule. Lives on the
// facade's object.
class AudioAdsManager : public engine::Component {
 public:
  // An audio ad is playing (read by the facade's banner and the run controller).
  bool isShowAudioAd = false;
  // The service's application key and the icon placement (settings; filled from
  // ServiceKeys by InitAudio when left empty).
  std::string APP_KEY;
  std::string ICON_PLACEMENT_ID;

  void OnApplicationPause(bool paused) override;

  // Starts the service (called when the facade wakes).
  void InitAudio();
  // Shows the icon ad when the placement has one available; otherwise nothing.
  void ShowAdAudio();
  // Removes the placement's ad.
  void CloseAdAudio();
  void PauseAudio(bool pause);

 private:
  void OnInitFinished();
  void OnAdEnded(const char* why);

  engine::SubscriptionId initFinished_;
  engine::SubscriptionId initFailed_;
};
