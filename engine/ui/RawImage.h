#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture (a photo, a render target's pixels, a thumbnail) stretched over the rectangle;
// `uvRect` is the part of it shown (0 to 1, v up). Without a texture: a plain rectangle.
class RawImage final : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  // Sizes the rectangle to the texture's pixels (nothing without one).
  void SetNativeSize();

  void Draw(DrawContext& context, const UiDrawArgs& args) override;
};

}  // namespace engine
