#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or, without one, a plain rectangle of its colour) over the rectangle.
// Simple stretches it; Sliced keeps the `border` strips at their size and stretches the
// middle; Filled shows the part `fillAmount` of it, horizontally, vertically or as a
// clockwise (or counter-clockwise) sweep about the centre.
class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where a fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  enum FillOrigin { kLeft = 0, kRight = 1, kBottom = 0, kTop = 1 };
  enum RadialOrigin { kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Simple and Filled: fit the sprite inside the rectangle with its own aspect ratio,
  // placed by the pivot.
  bool preserveAspect = false;
  // Sliced: the strips kept at size, in sprite pixels (left, bottom, right, top).
  glm::vec4 border{0.0f};

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);

  // The sprite's size in canvas units (its pixels at 100 pixels per unit).
  glm::vec2 nativeSize() const;
  // Sizes the rectangle to the sprite (nothing without one).
  void SetNativeSize();

  void Draw(DrawContext& context, const UiDrawArgs& args) override;

 private:
  Rect DrawRect(const Rect& rect) const;
  void DrawSliced(DrawContext& context, const glm::mat4& toWorld, const Rect& r, Color tint) const;
  void DrawFilled(DrawContext& context, const glm::mat4& toWorld, const Rect& r, Color tint) const;
  void DrawRadial(DrawContext& context, const glm::mat4& toWorld, const Rect& r, Color tint) const;

  float fillAmount_ = 1.0f;
};

}  // namespace engine
