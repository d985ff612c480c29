#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// The three kinds of the ad-mediation service.
enum class AdFormat : std::uint8_t { Interstitial, Rewarded, Banner };

std::string_view AdFormatName(AdFormat format);  // "interstitial", "rewarded_video", "banner"

struct AdError {
  int code = 0;
  std::string message;
};

// One paid impression as the mediation service reports it.
struct AdImpression {
  std::optional<AdFormat> unit;  // none when the service names another ad unit
  std::string adUnit;            // the service's ad-unit text
  std::string adNetwork;
  std::string adFormat;
  std::string instanceName;
  std::string instanceId;
  std::string placement;
  std::optional<double> revenue;  // US dollars
  std::string allData;            // the whole record as text
  std::string ToString() const;
};

// The ad-mediation service: interstitial, rewarded and banner ads. Every event is raised
// on the main thread on a later frame than the call that caused it.
class AdNetwork {
 public:
  struct Events {
    Event<> initialized;
    Event<const AdImpression&> impression;
    Event<AdFormat> loaded;  // interstitial ready, rewarded available, banner loaded
    Event<AdFormat, const AdError&> loadFailed;  // for rewarded: no ad available
    Event<AdFormat> opened;
    Event<AdFormat, const AdError&> showFailed;
    Event<AdFormat> clicked;
    Event<AdFormat> closed;
    Event<> rewarded;  // the rewarded ad was watched to its end
  };

  virtual ~AdNetwork() = default;

  virtual void ValidateIntegration() = 0;
  virtual std::string engineVersion() const = 0;
  virtual void Init(const std::string& appKey) = 0;
  // Starts loading one ad of the kind (the banner: standard size, bottom of the screen).
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  // Shows the loaded interstitial or rewarded ad; without one, raises showFailed.
  virtual void Show(AdFormat format) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void SetPaused(bool paused) = 0;

  Events& events() { return events_; }

 private:
  Events events_;
};

}  // namespace engine
