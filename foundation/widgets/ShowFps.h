#pragma once

#include <string>

#include "engine/ui/GuiBehaviour.h"

// The frame-time display: a smoothed real frame time, drawn in red at the top left of the
// screen. A scene-wide display that never registers as a service.
class ShowFps : public engine::GuiBehaviour {
 public:
  float deltaTime = 0.0f;  // smoothed real frame time, seconds

  // Also sets the target frame rate to 60.
  void Awake() override;
  void Update() override;
  void OnGUI() override;

  // "{ms} ms ({fps} fps)", one decimal for the milliseconds, none for the rate.
  std::string text() const;
  // The font size for a screen of that height: (2 × height) / 50.
  static int FontSize(int screenHeight) { return screenHeight * 2 / 50; }
};
