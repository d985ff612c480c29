#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Development key: P saves what the screen shows as a PNG file in the data folder, replacing
// the last one.
class CaptureScreenshot : public engine::Component {
 public:
  std::string screenshotPath = "Screenshots/";
  std::string screenshotName = "screenshot.png";

  void Update() override;
  // Captures at the end of this frame.
  void CaptureScreen();
  // The file the capture writes: the data folder, screenshotPath and screenshotName.
  std::string FilePath() const;

 private:
  engine::Routine Capture();
};
