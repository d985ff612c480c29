#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "foundation/wiring/Singleton.h"

// The persistent canvas that carries the coin pane: once a banner ad is ready it shows the
// banner's background and moves its panels' top edges down by the banner's height.
class TravelingCanvas : public Singleton<TravelingCanvas> {
 public:
  // Set on the scene object.
  std::vector<engine::Ref<engine::RectTransform>> panels;
  bool isBannerContentNative = false;
  engine::Ref<engine::GameObject> bannerBGObj;

  void Update() override;
  // Opens the coin page of the inventory.
  void CoinBarOnClick();

  bool bannerRoomMade() const { return bannerRoomMade_; }

 private:
  bool bannerRoomMade_ = false;
};
