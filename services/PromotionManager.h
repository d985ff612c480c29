#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/platform/Http.h"
#include "engine/render/Rect.h"
#include "engine/ui/GuiBehaviour.h"
#include "services/CrossPromotionPosition.h"

namespace engine {
class Texture;
}

// The cross-promotion button: an image downloaded from the remote configuration's address,
// drawn in a corner by the immediate-mode GUI while `canShow` is set; a press opens the
// click address and logs "click_cross_promotion". Only http and https addresses are fetched
// or opened; the image is at most kMaxImageBytes, and one that does not decode is no image.
class PromotionManager : public engine::GuiBehaviour {
 public:
  static constexpr std::size_t kMaxImageBytes = 2u << 20;
  static constexpr float kMargin = 10.0f;  // screen pixels

  std::string CrossPromotionUrl;
  std::string ImageUrl;
  // The downloaded image; none until a download succeeds.
  std::shared_ptr<engine::Texture> TextureLoaded;
  // Set by the scene: whether the button may show.
  bool canShow = false;
  // Width and height in screen pixels.
  glm::vec2 size{0.0f};
  CrossPromotionPosition position = CrossPromotionPosition::TopLeft;

  // Stores the addresses and the size and downloads the image (once per call).
  void SetData(std::string clickUrl, std::string imageUrl, glm::vec2 buttonSize);
  void SetPosition(CrossPromotionPosition corner) { position = corner; }
  void ShowPromotion() { canShow = true; }
  void HidePromotion() { canShow = false; }
  // Starts the image download when both addresses are set.
  void LoadImage();

  // The button's rectangle on a screen of that size, origin at the top left (y down).
  engine::Rect ButtonRect(float screenWidth, float screenHeight) const;
  // Whether the button is drawn at all.
  bool visible() const { return canShow && TextureLoaded != nullptr; }
  // What a press does: open the click address and log the click.
  void Click();

  void OnGUI() override;

 private:
  void CancelDownload();
  engine::HttpRequestId download_ = 0;
};
