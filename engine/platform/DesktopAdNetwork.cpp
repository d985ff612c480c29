/*
 * Imitates an ad network with timers and overlay panels. Load starts a timed load whose outcome
 * FinishLoad picks from the settings; Show spends a loaded ad on a modal panel, and Close ends it
 * from the button, the timer or a direct call. Banners take another path: UpdateBanner shows one
 * once it is both wanted and loaded. Each format has its own Slot, while a single showing_ allows
 * one full-screen ad at a time.
 */
#include "engine/platform/DesktopAdNetwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

// Banners never get here, because Show returns early for them.
const char* Title(AdFormat format) {
  return format == AdFormat::Rewarded ? "Rewarded ad" : "Interstitial ad";
}

// Revenue of one stand-in impression, in US dollars.
double Revenue(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return 0.0125;
    case AdFormat::Rewarded:
      return 0.02;
    case AdFormat::Banner:
      return 0.0004;
  }
  return 0.0;
}

}  // namespace

DesktopAdNetwork::DesktopAdNetwork(DesktopServiceSettings settings)
    : settings_(std::move(settings)) {
  // Each format counts down separately: with adsFailLoads 2, the first two loads of each that get
  // past the offline and no-fill tests fail. Negative values count as 0.
  for (Slot& s : slots_) s.failsLeft = std::max(0, settings_.adsFailLoads);
}

void DesktopAdNetwork::ValidateIntegration() {
  Log::Info("Ad network: integration of the desktop stand-in is complete");
}

std::string DesktopAdNetwork::engineVersion() const {
  return "desktop-ads 1.0";
}

void DesktopAdNetwork::Init(const std::string& appKey) {
  appKey_ = appKey;
  scope_.PostAfter(settings_.responseSeconds, [this] {
    initialized_ = true;
    events().initialized.Invoke();
  });
}

void DesktopAdNetwork::Load(AdFormat format) {
  Slot& s = slot(format);
  ++s.requests;
  // A call during a load, or with an ad ready, is counted but starts nothing, so a slot has at
  // most one load pending.
  if (s.loading || s.ready) return;
  s.loading = true;
  scope_.PostAfter(settings_.responseSeconds, [this, format] { FinishLoad(format); });
}

void DesktopAdNetwork::FinishLoad(AdFormat format) {
  Slot& s = slot(format);
  // Cleared before the events go out, so a loadFailed handler can call Load again at once.
  s.loading = false;
  std::optional<AdError> error;
  if (settings_.offline) {
    error = AdError{kLoadFailedCode, "No internet connection"};
  } else if (settings_.adsNoFill || (!settings_.adsDemo && format != AdFormat::Rewarded)) {
    error = AdError{kNoFillCode, "No fill"};
  } else if (s.failsLeft > 0) {
    --s.failsLeft;
    error = AdError{kLoadFailedCode, "Load failed (development switch)"};
  }
  if (error) {
    events().loadFailed.Invoke(format, *error);
    return;
  }
  s.ready = true;
  events().loaded.Invoke(format);
  // Covers a DisplayBanner call that came before the banner had loaded.
  if (format == AdFormat::Banner) UpdateBanner();
}

bool DesktopAdNetwork::IsReady(AdFormat format) const {
  return format != AdFormat::Banner && slot(format).ready;
}

void DesktopAdNetwork::Show(AdFormat format) {
  if (format == AdFormat::Banner) return;
  Slot& s = slot(format);
  const char* why = nullptr;
  if (showing_) {
    why = "Another ad is showing";
  } else if (!s.ready) {
    why = "No ad loaded";
  } else if (failNextShow_) {
    why = "Show failed (development switch)";
    failNextShow_ = false;
    s.ready = false;
  }
  if (why) {
    scope_.Post([this, format, message = std::string(why)] {
      events().showFailed.Invoke(format, AdError{kShowFailedCode, message});
    });
    return;
  }
  s.ready = false;
  showing_ = format;
  // Marks this showing so that its timer cannot close a later one. If ad 1 is closed by hand and
  // ad 2 opens before ad 1's timer fires, the timer finds serial 2 instead of 1 and does nothing.
  const std::uint64_t serial = ++showSerial_;
  modal_ = OpenClosablePanel(Title(format), "A stand-in for a full-screen advertisement.",
                             scope_.token(), [this] {
                               // Zeroed first so that Close does not ask the overlay to close this
                               // panel again.
                               modal_ = 0;
                               Close();
                             });
  scope_.Post([this, format] {
    events().opened.Invoke(format);
    ReportImpression(format);
  });
  if (settings_.autoAnswerSeconds) {
    scope_.PostAfter(*settings_.autoAnswerSeconds, [this, serial] {
      if (showing_ && showSerial_ == serial) Close();
    });
  }
}

void DesktopAdNetwork::Close() {
  if (!showing_) return;
  const AdFormat format = *showing_;
  // Reset before anything else, so a second Close returns at once and the events go out once per
  // showing.
  showing_.reset();
  if (modal_ != 0) Platform::overlay().CloseModal(std::exchange(modal_, 0));
  scope_.Post([this, format] {
    // The reward comes before closed, and any way of closing a rewarded ad grants it.
    if (format == AdFormat::Rewarded) events().rewarded.Invoke();
    events().closed.Invoke(format);
  });
}

void DesktopAdNetwork::ReportImpression(AdFormat format) {
  AdImpression impression;
  impression.unit = format;
  impression.adUnit = std::string(AdFormatName(format));
  impression.adNetwork = "desktop";
  impression.adFormat = impression.adUnit;
  impression.instanceName = "Desktop stand-in";
  impression.instanceId = "0";
  impression.placement = "DefaultPlacement";
  impression.revenue = Revenue(format);
  // Doubled braces print as single ones, so a rewarded ad's text ends in "revenue":0.02}.
  impression.allData =
      fmt::format(R"({{"adUnit":"{}","revenue":{}}})", impression.adUnit, *impression.revenue);
  events().impression.Invoke(impression);
}

void DesktopAdNetwork::DisplayBanner() {
  bannerWanted_ = true;
  UpdateBanner();
}

void DesktopAdNetwork::HideBanner() {
  bannerWanted_ = false;
  UpdateBanner();
}

void DesktopAdNetwork::UpdateBanner() {
  const bool show = bannerWanted_ && slot(AdFormat::Banner).ready;
  // Acts on changes only: two DisplayBanner calls in a row report one impression, while display,
  // hide, display reports two.
  if (show == bannerDisplayed_) return;
  bannerDisplayed_ = show;
  Platform::overlay().SetBannerVisible(show);
  if (show) scope_.Post([this] { ReportImpression(AdFormat::Banner); });
}

// Only records the flag for paused(); timers and panels carry on.
void DesktopAdNetwork::SetPaused(bool paused) {
  paused_ = paused;
}

}  // namespace engine
