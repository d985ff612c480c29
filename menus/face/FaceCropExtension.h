#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
class Texture;
}

// The face popup's side of the cropper: crops `inputImage` to a square with an oval guide
// and shows the result in the popup, ready to save.
class FaceCropExtension : public engine::Component {
 public:
  static constexpr float kHolderSide = 400.0f;  // the longer side of the shown crop

  // Set on the scene object.
  engine::Ref<engine::RawImage> croppedImageHolder;
  engine::Ref<engine::Text> croppedImageSize;
  std::shared_ptr<engine::Texture> inputImage;

  // Opens the cropper on inputImage unless it is open already.
  void Crop();
  // A crop's result (none: cancelled or failed).
  void OnCropped(std::shared_ptr<engine::Texture> cropped);
  // The holder's size for a crop of width x height.
  static glm::vec2 HolderSize(int width, int height);
};
