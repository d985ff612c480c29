#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "foundation/wiring/Singleton.h"

// Makes room for the bottom banner in a canvas: on the first frame on which the facade
// reports the banner ready, every panel keeps its horizontal offsets, gets a bottom offset
// of 0 and a top offset of minus the banner's height. Once per object.
class BannerContentLayout : public Singleton<BannerContentLayout> {
 public:
  // The canvas panels to shift (set by the scene).
  std::vector<engine::Ref<engine::RectTransform>> panels;
  // Set once the room has been made.
  bool isBannerContentNative = false;

  void Update() override;
};
