#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class DrawContext;
class RectTransform;
class Texture;

// What the canvas hands a graphic when it draws: the product of the canvas groups' alpha
// above it, and the root canvas's screen pixels per canvas unit (text is rasterised at it).
struct UiDrawArgs {
  float alpha = 1.0f;
  float canvasScale = 1.0f;
};

// A visible element of a canvas, drawn over its RectTransform. With raycastTarget it is what
// the pointer hits (its whole rectangle, whatever it shows).
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  // A second colour multiplied in when drawing, kept apart from `color`: what a button's
  // colour transition drives.
  Color transitionTint = Color::white();

  // The object's RectTransform (added with the graphic when missing).
  RectTransform& rectTransform() const;

  void Awake() override;

  virtual void Draw(DrawContext& context, const UiDrawArgs& args) = 0;
  // True when nothing is drawn outside the rectangle (so a mask may skip it unseen).
  virtual bool staysInsideRect() const { return true; }
  // Whether a world (screen) point hits this graphic; asked only for points inside the
  // bounds of its rectangle.
  virtual bool Raycast(glm::vec2 worldPoint) const;

 protected:
  // A quad given in local units, drawn through the object's world matrix.
  static void DrawLocalQuad(DrawContext& context, const glm::mat4& toWorld, const Texture* texture,
                            const Rect& local, const Rect& uv, Color tint);
  // The colour with the groups' alpha applied.
  Color Tint(const UiDrawArgs& args) const;

 private:
  mutable Ref<RectTransform> rect_;
};

}  // namespace engine
