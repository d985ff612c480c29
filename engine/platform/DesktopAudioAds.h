#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/AudioAds.h"
#include "engine/platform/DesktopServiceSettings.h"
#include "engine/platform/MainThread.h"

namespace engine {

// The desktop audio-ad stand-in: initialisation and each load take the response time (and
// fail offline or, for loads, with "no fill"); a shown ad puts its icon on the overlay and
// closes after the settings' audio-ad length. Pressing the icon counts as a click.
class DesktopAudioAds final : public AudioAdService {
 public:
  explicit DesktopAudioAds(DesktopServiceSettings settings);

  void Init(const std::string& appKey) override;
  void SetLogLevel(int level) override { logLevel_ = level; }
  void CreateIconAd(const std::string& placementId, const AudioIconLayout& layout) override;
  bool IsAdAvailable(const std::string& placementId) const override;
  void Show(const std::string& placementId) override;
  void Remove(const std::string& placementId) override;
  void SetPaused(bool paused) override { paused_ = paused; }

  bool playing() const { return playing_; }
  // The playing ad ends (as at the end of its audio).
  void Finish();
  // A click on the playing ad's icon.
  void Click();
  // The next Show fails although an ad is available.
  void FailNextShow() { failNextShow_ = true; }
  const std::string& placement() const { return placement_; }
  const AudioIconLayout& layout() const { return layout_; }
  int logLevel() const { return logLevel_; }
  bool paused() const { return paused_; }

 private:
  void LoadAd();
  void SetAvailable(bool available);

  DesktopServiceSettings settings_;
  std::string placement_;
  AudioIconLayout layout_;
  std::uint64_t showSerial_ = 0;
  int logLevel_ = 0;
  bool initialized_ = false;
  bool available_ = false;
  bool playing_ = false;
  bool failNextShow_ = false;
  bool paused_ = false;
  CallbackScope scope_;
};

}  // namespace engine
