#pragma once

#include <memory>
#include <string>

#include "engine/platform/AppOpenAds.h"
#include "engine/platform/DesktopServiceSettings.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Overlay.h"

namespace engine {

class DesktopAppOpenAds;

// A loaded stand-in app-open ad: shown as a modal panel with a close button; a showing
// reports a paid event of the service's `paidValue`.
class DesktopAppOpenAd final : public AppOpenAd {
 public:
  DesktopAppOpenAd(std::string unitId, AdPaidValue paid, std::optional<float> autoClose);

  bool CanShowAd() const override { return !shown_ && !destroyed_; }
  void Show() override;
  void Destroy() override;
  std::string responseText() const override;
  std::string adapterClassName() const override { return "DesktopAppOpenAdapter"; }

  bool showing() const { return modal_ != 0 || (shown_ && !closed_); }
  bool destroyed() const { return destroyed_; }
  // Closes the ad as its close button does.
  void Close();

 private:
  std::string unitId_;
  AdPaidValue paid_;
  std::optional<float> autoClose_;
  ModalId modal_ = 0;
  bool shown_ = false;
  bool closed_ = false;
  bool destroyed_ = false;
  CallbackScope scope_;
};

// The desktop app-open ad stand-in: loads complete after the response time, or fail under
// the same switches as the other ads.
class DesktopAppOpenAds final : public AppOpenAdService {
 public:
  explicit DesktopAppOpenAds(DesktopServiceSettings settings);

  void Initialize(std::function<void()> done) override;
  void Load(const std::string& unitId, LoadDone done) override;
  void SetRaiseEventsOnMainThread(bool on) override { eventsOnMainThread_ = on; }
  void SetPauseInBackground(bool on) override { pauseInBackground_ = on; }

  // The value each showing reports as paid.
  AdPaidValue paidValue{1500, "USD", "Estimated"};
  // The next N loads fail.
  void FailNextLoads(int count) { failsLeft_ = count; }

  int loadRequests() const { return loadRequests_; }
  // The ad handed out by the latest successful load.
  std::shared_ptr<DesktopAppOpenAd> lastAd() const { return lastAd_.lock(); }
  bool eventsOnMainThread() const { return eventsOnMainThread_; }
  bool pauseInBackground() const { return pauseInBackground_; }

 private:
  DesktopServiceSettings settings_;
  int failsLeft_ = 0;
  int loadRequests_ = 0;
  bool eventsOnMainThread_ = false;
  bool pauseInBackground_ = false;
  std::weak_ptr<DesktopAppOpenAd> lastAd_;
  CallbackScope scope_;
};

}  // namespace engine
