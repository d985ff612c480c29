/*
 * Builds sprites whose rect is cut to their texture, and converts that rect to texture
 * coordinates. Both Create forms end in the one taking a rect, which does the clamping; the
 * constructor stores its arguments unchecked.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) return nullptr;
  const Rect whole{0, 0, static_cast<float>(texture->width()),
                   static_cast<float>(texture->height())};
  Rect clamped = Rect::Intersect(rect, whole);
  // A rect with no overlap falls back to the whole texture instead of failing.
  if (clamped.empty()) clamped = whole;
  return std::make_shared<Sprite>(std::move(texture), clamped, pivot,
                                  std::max(pixelsPerUnit, 0.0001f));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, glm::vec2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) return nullptr;
  // The size must be read before the pointer is moved away below.
  const Rect whole{0, 0, static_cast<float>(texture->width()),
                   static_cast<float>(texture->height())};
  return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

Rect Sprite::uvRect() const {
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // In a texture 128 wide, x 32 and width 64 become 0.25 and 0.5.
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
