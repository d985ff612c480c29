/*
 * Draws a texture, or a plain rectangle, as one tinted quad and fits the rectangle to the shown
 * part of the texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
  if (!texture) return;
  RectTransform& r = rectTransform();
  // Equal anchors take no size from the parent, so the size delta is the whole size: 256 pixels
  // with a `uvRect` width of 0.5 give 128.
  r.SetAnchorMax(r.anchorMin());
  r.SetSizeDelta({static_cast<float>(texture->width()) * uvRect.width,
                  static_cast<float>(texture->height()) * uvRect.height});
}

void RawImage::Draw(DrawContext& context, const UiDrawArgs& args) {
  const Color tint = Tint(args);
  if (tint.a <= 0.0f || !context.drawsPixels()) return;
  const Rect r = rectTransform().rect();
  if (r.empty()) return;
  DrawLocalQuad(context, transform().localToWorldMatrix(), texture.get(), r, uvRect, tint);
}

}  // namespace engine
