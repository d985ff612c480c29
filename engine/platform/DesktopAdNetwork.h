#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/AdNetwork.h"
#include "engine/platform/DesktopServiceSettings.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Overlay.h"

namespace engine {

// The desktop ad-mediation stand-in: a load completes after the settings' response time
// (or fails: "no fill", for interstitials and banners unless the demonstration is on, or
// the first N loads of each kind); a shown ad is a modal panel with
// a close button on the platform overlay; each showing and each banner display reports an
// impression. Events go out through the main-thread queue.
class DesktopAdNetwork final : public AdNetwork {
 public:
  static constexpr int kNoFillCode = 509;
  static constexpr int kLoadFailedCode = 510;
  static constexpr int kShowFailedCode = 520;

  explicit DesktopAdNetwork(DesktopServiceSettings settings);

  void ValidateIntegration() override;
  std::string engineVersion() const override;
  void Init(const std::string& appKey) override;
  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void SetPaused(bool paused) override;

  // The ad on screen, if any.
  std::optional<AdFormat> showing() const { return showing_; }
  // Closes the shown ad as its close button does.
  void Close();
  // The next Show fails although an ad is loaded.
  void FailNextShow() { failNextShow_ = true; }
  // Load calls made for the kind so far.
  int loadRequests(AdFormat format) const { return slot(format).requests; }
  bool loading(AdFormat format) const { return slot(format).loading; }
  bool bannerDisplayed() const { return bannerDisplayed_; }
  bool initialized() const { return initialized_; }
  const std::string& appKey() const { return appKey_; }
  bool paused() const { return paused_; }

 private:
  struct Slot {
    bool loading = false;
    bool ready = false;
    int failsLeft = 0;
    int requests = 0;
  };
  Slot& slot(AdFormat format) { return slots_[static_cast<std::size_t>(format)]; }
  const Slot& slot(AdFormat format) const { return slots_[static_cast<std::size_t>(format)]; }
  void FinishLoad(AdFormat format);
  void ReportImpression(AdFormat format);
  void UpdateBanner();

  DesktopServiceSettings settings_;
  std::array<Slot, 3> slots_{};
  std::optional<AdFormat> showing_;
  ModalId modal_ = 0;
  std::uint64_t showSerial_ = 0;
  bool failNextShow_ = false;
  bool bannerWanted_ = false;
  bool bannerDisplayed_ = false;
  bool initialized_ = false;
  bool paused_ = false;
  std::string appKey_;
  CallbackScope scope_;
};

}  // namespace engine
