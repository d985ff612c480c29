#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/boot/LauncherView.h"

// The launcher screen on a canvas: the bar's fill, the rider's anchored position, the
// picture beside the bar (an art name below content/art/, drawn at the picture's size; a
// missing one keeps the picture shown) and the dots label. Parts left unset are skipped.
class CanvasLauncherView : public LauncherView {
 public:
  // Set on the object.
  engine::Ref<engine::Image> loadingImg;
  engine::Ref<engine::RectTransform> bicycle;
  engine::Ref<engine::Image> WheelChair;
  engine::Ref<engine::Text> Text;

  void SetFill(float fill) override;
  void SetRiderPosition(glm::vec2 position) override;
  void SetPicture(std::string sprite) override;
  void SetDots(std::string text) override;
};
