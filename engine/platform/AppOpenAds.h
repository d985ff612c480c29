#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdNetwork.h"

namespace engine {

// A paid event of an app-open ad.
struct AdPaidValue {
  std::int64_t valueMicros = 0;  // micro-units of the currency
  std::string currencyCode;
  std::string precision;  // "Unknown", "Estimated", "PublisherProvided", "Precise"
};

// One loaded app-open ad. Its events are raised on the main thread on a later frame.
class AppOpenAd {
 public:
  struct Events {
    Event<const AdPaidValue&> paid;
    Event<> impressionRecorded;
    Event<> clicked;
    Event<> opened;
    Event<> closed;
    Event<const AdError&> failedToOpen;
  };

  virtual ~AppOpenAd() = default;
  virtual bool CanShowAd() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  // The response information: its text form and the class of the adapter that served it.
  virtual std::string responseText() const = 0;
  virtual std::string adapterClassName() const = 0;

  Events& events() { return events_; }

 private:
  Events events_;
};

// The mobile-ads service that serves app-open ads. Completions arrive on the main thread on
// a later frame.
class AppOpenAdService {
 public:
  using LoadDone = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

  virtual ~AppOpenAdService() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void Load(const std::string& unitId, LoadDone done) = 0;
  // Options of the mobile-ads service (the consent step sets both).
  virtual void SetRaiseEventsOnMainThread(bool on) = 0;
  virtual void SetPauseInBackground(bool on) = 0;
};

}  // namespace engine
