#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// Where the audio ad's icon sits, in the service's order (bottom left is 6).
enum class IconCorner : std::uint8_t {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Centered,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

struct AudioIconLayout {
  IconCorner corner = IconCorner::BottomLeft;
  int offsetX = 0;
  int offsetY = 0;
  int size = 70;  // the service's units
};

// The audio-ad service: an advertisement heard while the game goes on, shown as an icon.
// One icon placement. Notifications arrive on the main thread on a later frame.
class AudioAdService {
 public:
  struct Events {
    Event<> initFinished;
    Event<int, const std::string&> initFailed;  // code, message
    Event<bool> availabilityChanged;
    Event<> shown;
    Event<const std::string&> showFailed;
    Event<> closed;
    Event<> clicked;
    Event<bool> muted;
  };

  virtual ~AudioAdService() = default;
  virtual void Init(const std::string& appKey) = 0;
  virtual void SetLogLevel(int level) = 0;
  virtual void CreateIconAd(const std::string& placementId, const AudioIconLayout& layout) = 0;
  virtual bool IsAdAvailable(const std::string& placementId) const = 0;
  virtual void Show(const std::string& placementId) = 0;
  virtual void Remove(const std::string& placementId) = 0;
  virtual void SetPaused(bool paused) = 0;

  Events& events() { return events_; }

 private:
  Events events_;
};

}  // namespace engine
