/*
 * Runs the icon audio ad: InitAudio starts the service, OnInitFinished creates the icon and
 * subscribes the remaining events, and ShowAdAudio shows it once it is available. isShowAudioAd
 * stays true from a show until OnAdEnded, which asks the bridge to bring the banner back.
 */
#include "services/AudioAdsManager.h"

#include "engine/core/Log.h"
#include "engine/platform/AudioAds.h"
#include "engine/platform/Platform.h"
#include "services/AdMediationBridge.h"
#include "services/ServiceKeys.h"
#include "services/VelmoBridge.h"

namespace {

constexpr int kDebugLogLevel = 3;
const engine::AudioIconLayout kIconLayout{engine::IconCorner::BottomLeft, 80, 0, 70};

}  // namespace

void AudioAdsManager::InitAudio() {
  // A key set beforehand wins over the one in ServiceKeys; the placement below follows the same
  // rule.
  if (APP_KEY.empty()) APP_KEY = ServiceKeys::Get().audioAdsAppKey;
  if (ICON_PLACEMENT_ID.empty()) ICON_PLACEMENT_ID = ServiceKeys::Get().audioIconPlacementId;
  auto& service = engine::Platform::audioAds();
  auto& e = service.events();
  initFinished_ = e.initFinished.Subscribe(*this, [this] { OnInitFinished(); });
  initFailed_ = e.initFailed.Subscribe(*this, [](int /*code*/, const std::string& message) {
    engine::Log::Info("Initialization Error: {}", message);
  });
  service.SetLogLevel(kDebugLogLevel);
  service.Init(APP_KEY);
}

void AudioAdsManager::OnInitFinished() {
  auto& service = engine::Platform::audioAds();
  auto& e = service.events();
  // Dropped first, so a repeated finish event can't create a second icon or subscribe the handlers
  // below twice.
  e.initFinished.Unsubscribe(initFinished_);
  e.initFailed.Unsubscribe(initFailed_);
  service.CreateIconAd(ICON_PLACEMENT_ID, kIconLayout);
  e.availabilityChanged.Subscribe(
      *this, [](bool available) { engine::Log::Info("Audio ad availability: {}", available); });
  e.shown.Subscribe(*this, [] { engine::Log::Info("Audio ad shown"); });
  // A failed show ends the audio-ad state as a close does, so the banner is not held back
  // for the rest of the run.
  e.showFailed.Subscribe(*this, [this](const std::string& message) {
    engine::Log::Info("Audio ad failed to show: {}", message);
    // A failure with no show under way leaves the banner alone.
    if (isShowAudioAd) OnAdEnded("failed");
  });
  e.closed.Subscribe(*this, [this] { OnAdEnded("closed"); });
  e.clicked.Subscribe(*this, [] {
    // A click can take the player out of the app; the fresh stamp makes the pause check in AOA
    // read under 1 s and hold back its ad on return.
    if (AdMediationBridge* bridge = AdMediationBridge::instance()) bridge->StampLongAd();
    engine::Log::Info("AdOnClick callback");
  });
  e.muted.Subscribe(*this, [](bool muted) { engine::Log::Info("Audio ad muted: {}", muted); });
  engine::Log::Info("Audio ads ready");
}

void AudioAdsManager::OnAdEnded(const char* why) {
  engine::Log::Info("Audio ad {}", why);
  isShowAudioAd = false;
  if (VelmoBridge* bridge = VelmoBridge::instance()) bridge->ShowBannerAds();
}

void AudioAdsManager::ShowAdAudio() {
  auto& service = engine::Platform::audioAds();
  if (!service.IsAdAvailable(ICON_PLACEMENT_ID)) return;
  // Raised before Show, because a failure reported from inside that call would otherwise find it
  // false and skip OnAdEnded.
  isShowAudioAd = true;
  engine::Log::Info("Showing the audio ad");
  service.Show(ICON_PLACEMENT_ID);
}

void AudioAdsManager::CloseAdAudio() {
  engine::Platform::audioAds().Remove(ICON_PLACEMENT_ID);
}

void AudioAdsManager::PauseAudio(bool pause) {
  engine::Platform::audioAds().SetPaused(pause);
}

void AudioAdsManager::OnApplicationPause(bool paused) {
  PauseAudio(paused);
}
