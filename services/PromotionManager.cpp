/*
 * Fetches the button image over HTTP, decodes it into a texture and draws it as a button on each
 * GUI pass while it is visible. SetData starts the fetch, and the button stays hidden until a
 * texture is there and showing is allowed. One download id is tracked, with 0 meaning that none is
 * running.
 */
#include "services/PromotionManager.h"

#include <span>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Gui.h"
#include "services/AnalyticsManager.h"

void PromotionManager::SetData(std::string clickUrl, std::string imageUrl, glm::vec2 buttonSize) {
  CrossPromotionUrl = std::move(clickUrl);
  ImageUrl = std::move(imageUrl);
  size = buttonSize;
  LoadImage();
}

void PromotionManager::LoadImage() {
  if (CrossPromotionUrl.empty() || ImageUrl.empty()) return;
  if (!engine::IsWebUrl(ImageUrl)) {
    engine::Log::Warning("Cross-promotion: refused to fetch the image '{}'", ImageUrl);
    return;
  }
  // An earlier download is cancelled first, so its late answer cannot replace the newer image.
  CancelDownload();
  engine::HttpRequest request{ImageUrl, kMaxImageBytes};
  download_ = engine::Platform::http().Get(
      request, [self = engine::Ref<PromotionManager>(this)](const engine::HttpResponse& r) {
        if (!self) return;
        // Cleared before the result is examined, so a later CancelDownload does not try to cancel
        // a finished request.
        self->download_ = 0;
        // A failed download leaves any earlier texture in place, so a button already showing
        // stays.
        if (!r.ok) {
          engine::Log::Info("Cross-promotion: image download failed: {}", r.error);
          return;
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(r.body.data());
        auto texture = engine::Texture::LoadImage(std::span(bytes, r.body.size()));
        if (!texture) engine::Log::Info("Cross-promotion: the image does not decode");
        // An image that does not decode stores null here, which hides the button even if an
        // earlier image was showing.
        self->TextureLoaded = std::move(texture);
      });
}

void PromotionManager::CancelDownload() {
  if (download_ == 0) return;
  engine::Platform::http().Cancel(download_);
  download_ = 0;
}

// For a 200 by 100 button at BottomRight on a 1080 by 1920 screen, x is 1080 - 200 - 10 = 870 and
// y is 1920 - 100 - 10 = 1810.
engine::Rect PromotionManager::ButtonRect(float screenWidth, float screenHeight) const {
  glm::vec2 corner{0.0f};
  switch (position) {
    case CrossPromotionPosition::TopLeft:
      corner = {kMargin, kMargin};
      break;
    case CrossPromotionPosition::BottomLeft:
      corner = {kMargin, screenHeight - size.y - kMargin};
      break;
    case CrossPromotionPosition::TopRight:
      corner = {screenWidth - size.x - kMargin, kMargin};
      break;
    case CrossPromotionPosition::BottomRight:
      corner = {screenWidth - size.x - kMargin, screenHeight - size.y - kMargin};
      break;
  }
  return {corner.x, corner.y, size.x, size.y};
}

void PromotionManager::Click() {
  engine::Platform::urls().OpenUrl(CrossPromotionUrl);
  AnalyticsManager::LogGameEvent("click_cross_promotion");
}

void PromotionManager::OnGUI() {
  if (!visible()) return;
  const engine::Rect rect = ButtonRect(static_cast<float>(engine::Screen::width()),
                                       static_cast<float>(engine::Screen::height()));
  if (engine::Gui::Button(rect, TextureLoaded)) Click();
}
