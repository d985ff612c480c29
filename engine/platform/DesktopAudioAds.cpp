/*
 * Imitates an audio ad played behind an overlay icon. After Init succeeds, CreateIconAd sets the
 * one placement and starts a load; Show plays the ad until its timer or Remove calls Finish, which
 * starts the next load. Availability changes go through SetAvailable, which raises its event only
 * on a real change.
 */
#include "engine/platform/DesktopAudioAds.h"

#include <utility>

#include "engine/platform/Overlay.h"
#include "engine/platform/Platform.h"

namespace engine {

DesktopAudioAds::DesktopAudioAds(DesktopServiceSettings settings)
    : settings_(std::move(settings)) {}

void DesktopAudioAds::Init(const std::string& /*appKey*/) {
  scope_.PostAfter(settings_.responseSeconds, [this] {
    if (settings_.offline) {
      // initialized_ is left unset here, so a first Init that fails leaves CreateIconAd without
      // effect.
      events().initFailed.Invoke(2, "No internet connection");
      return;
    }
    initialized_ = true;
    events().initFinished.Invoke();
  });
}

void DesktopAudioAds::CreateIconAd(const std::string& placementId, const AudioIconLayout& layout) {
  if (!initialized_) return;
  placement_ = placementId;
  layout_ = layout;
  LoadAd();
}

void DesktopAudioAds::LoadAd() {
  scope_.PostAfter(settings_.responseSeconds, [this] {
    // Checked when the timer fires: a load that ends during playback is dropped, and Finish starts
    // another.
    if (!settings_.adsNoFill && !playing_) SetAvailable(true);
  });
}

void DesktopAudioAds::SetAvailable(bool available) {
  if (available_ == available) return;
  available_ = available;
  events().availabilityChanged.Invoke(available);
}

bool DesktopAudioAds::IsAdAvailable(const std::string& placementId) const {
  return available_ && !placement_.empty() && placementId == placement_;
}

void DesktopAudioAds::Show(const std::string& placementId) {
  // playing_ is tested too because availability drops only in the posted callback; a second Show
  // right after the first would still find the ad available.
  if (playing_ || !IsAdAvailable(placementId)) {
    scope_.Post([this] { events().showFailed.Invoke("No ad available"); });
    return;
  }
  if (failNextShow_) {
    failNextShow_ = false;
    scope_.Post([this] {
      SetAvailable(false);
      events().showFailed.Invoke("Show failed (development switch)");
      LoadAd();
    });
    return;
  }
  playing_ = true;
  // Lets the timer end only its own showing, not one begun after an early Remove.
  const std::uint64_t serial = ++showSerial_;
  Platform::overlay().SetAudioIcon(true, scope_.Guard([this] { Click(); }));
  scope_.Post([this] {
    SetAvailable(false);
    events().shown.Invoke();
  });
  scope_.PostAfter(settings_.audioAdSeconds, [this, serial] {
    if (playing_ && showSerial_ == serial) Finish();
  });
}

void DesktopAudioAds::Finish() {
  if (!playing_) return;
  playing_ = false;
  Platform::overlay().SetAudioIcon(false, nullptr);
  scope_.Post([this] {
    events().closed.Invoke();
    LoadAd();
  });
}

void DesktopAudioAds::Click() {
  if (!playing_) return;
  scope_.Post([this] { events().clicked.Invoke(); });
}

// Ends playback at most; the placement stays set, so the load started by Finish can make it
// available again.
void DesktopAudioAds::Remove(const std::string& placementId) {
  if (placementId != placement_) return;
  if (playing_) Finish();
}

}  // namespace engine
