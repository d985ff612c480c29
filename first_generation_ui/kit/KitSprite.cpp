/*
 * Shows atlas pictures through an Image that is found or added on first use and then remembered.
 */
#include "first_generation_ui/kit/KitSprite.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "first_generation_ui/kit/KitAtlas.h"

engine::Image& KitSprite::image() {
  if (!image_) image_ = gameObject().GetComponent<engine::Image>();
  if (!image_) image_ = gameObject().AddComponent<engine::Image>();
  return *image_;
}

void KitSprite::SetSprite(std::string name) {
  // The name is stored before the lookup, so spriteName() reports it even when no picture is
  // found.
  spriteName_ = std::move(name);
  image().sprite = kit_atlas::Find(spriteName_);
}

void KitSprite::MakePixelPerfect() {
  image().SetNativeSize();
}

// Reads the rectangle without going through image(), so asking for the width never adds an Image;
// 0 without a rectangle.
float KitSprite::width() const {
  const auto* rect = gameObject().GetComponent<engine::RectTransform>();
  return rect ? rect->sizeDelta().x : 0.0f;
}

void KitSprite::SetWidth(float width) {
  engine::RectTransform& rect = image().rectTransform();
  rect.SetSizeDelta({width, rect.sizeDelta().y});
}
