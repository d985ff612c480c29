/*
 * Gives graphics their shared helpers: a cached RectTransform that is added when missing, the hit
 * test against it, and the quad and tint used for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
  // Looked up again whenever the cached reference reads null.
  if (RectTransform* r = rect_.get()) return *r;
  RectTransform* r = gameObject().GetComponent<RectTransform>();
  if (!r) r = &gameObject().AddComponent<RectTransform>();
  rect_ = r;
  return *r;
}

void Graphic::Awake() {
  rectTransform();
}

bool Graphic::Raycast(glm::vec2 worldPoint) const {
  return rectTransform().ContainsWorldPoint(worldPoint);
}

void Graphic::DrawLocalQuad(DrawContext& context, const glm::mat4& toWorld, const Texture* texture,
                            const Rect& local, const Rect& uv, Color tint) {
  // The w of 1 lets the matrix's translation apply; z is dropped, leaving a 2D point.
  auto world = [&](float x, float y) { return glm::vec2(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
  context.DrawQuad(texture,
                   {world(local.x, local.y), world(local.xMax(), local.y),
                    world(local.xMax(), local.yMax()), world(local.x, local.yMax())},
                   uv, tint);
}

Color Graphic::Tint(const UiDrawArgs& args) const {
  Color c = color * transitionTint;
  // Only alpha is scaled by the passed value: 0.8 with `args.alpha` 0.5 draws at 0.4.
  c.a *= args.alpha;
  return c;
}

}  // namespace engine
