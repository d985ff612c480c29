/*
 * Imitates app-open ads: the service's Load waits, then hands over either an error or a new ad
 * object, which the caller shows once. The caller's shared_ptr keeps the ad alive, as the service
 * holds just a weak reference to the latest one. Each ad then runs its own panel, events and
 * optional closing timer.
 */
#include "engine/platform/DesktopAppOpenAds.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/platform/Platform.h"

namespace engine {

DesktopAppOpenAd::DesktopAppOpenAd(std::string unitId, AdPaidValue paid,
                                   std::optional<float> autoClose)
    : unitId_(std::move(unitId)), paid_(std::move(paid)), autoClose_(autoClose) {}

void DesktopAppOpenAd::Show() {
  // An ad is good for one showing, so a second Show, or one after Destroy, reports failure.
  if (!CanShowAd()) {
    scope_.Post([this] {
      events().failedToOpen.Invoke(
          AdError{DesktopAdNetwork::kShowFailedCode, "The ad was already shown or destroyed"});
    });
    return;
  }
  shown_ = true;
  modal_ =
      OpenClosablePanel("App-open ad", "A stand-in for an app-open ad.", scope_.token(), [this] {
        modal_ = 0;
        Close();
      });
  scope_.Post([this] {
    events().opened.Invoke();
    events().impressionRecorded.Invoke();
    events().paid.Invoke(paid_);
  });
  // No serial is needed to match the timer to its showing: the ad shows once, and Close ignores
  // repeats.
  if (autoClose_) scope_.PostAfter(*autoClose_, [this] { Close(); });
}

void DesktopAppOpenAd::Close() {
  if (!shown_ || closed_) return;
  closed_ = true;
  if (modal_ != 0) Platform::overlay().CloseModal(std::exchange(modal_, 0));
  scope_.Post([this] { events().closed.Invoke(); });
}

// Takes the panel down and blocks later shows, but posts no closed event itself.
void DesktopAppOpenAd::Destroy() {
  destroyed_ = true;
  if (modal_ != 0) Platform::overlay().CloseModal(std::exchange(modal_, 0));
}

std::string DesktopAppOpenAd::responseText() const {
  return fmt::format(R"({{"unit":"{}","adapter":"{}"}})", unitId_, adapterClassName());
}

DesktopAppOpenAds::DesktopAppOpenAds(DesktopServiceSettings settings)
    : settings_(std::move(settings)), failsLeft_(std::max(0, settings_.adsFailLoads)) {}

void DesktopAppOpenAds::Initialize(std::function<void()> done) {
  scope_.PostAfter(settings_.responseSeconds, std::move(done));
}

void DesktopAppOpenAds::Load(const std::string& unitId, LoadDone done) {
  ++loadRequests_;
  // Loads do not exclude each other: each call gets its own timer and its own answer.
  scope_.PostAfter(settings_.responseSeconds, [this, unitId, done = std::move(done)] {
    std::optional<AdError> error;
    if (settings_.offline) {
      error = AdError{DesktopAdNetwork::kLoadFailedCode, "No internet connection"};
    } else if (settings_.adsNoFill || !settings_.adsDemo) {
      error = AdError{DesktopAdNetwork::kNoFillCode, "No fill"};
    } else if (failsLeft_ > 0) {
      --failsLeft_;
      error = AdError{DesktopAdNetwork::kLoadFailedCode, "Load failed (development switch)"};
    }
    if (error) {
      if (done) done(nullptr, error);
      return;
    }
    // The ad takes its paid value now, so a later change to paidValue affects only ads loaded
    // afterwards.
    auto ad = std::make_shared<DesktopAppOpenAd>(unitId, paidValue, settings_.autoAnswerSeconds);
    lastAd_ = ad;
    if (done) done(std::move(ad), std::nullopt);
  });
}

}  // namespace engine
