/*
 * Fits a root canvas to the screen and finds the canvas that a subtree is sorted by. Awake() makes
 * sure there is a RectTransform, registers with the UI system and, for a root, calls FitScreen()
 * at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// A canvas made or gone changes what the layout reaches.
Canvas::Canvas() {
  RectTransform::CountLayoutChange();
}
Canvas::~Canvas() {
  RectTransform::CountLayoutChange();
}

bool Canvas::isRootCanvas() const {
  const GameObject* p = gameObject().parent();
  return !p || !p->GetComponentInParent<Canvas>(true);
}

const Canvas& Canvas::sortingCanvas() const {
  if (isRootCanvas() || overrideSorting) return *this;
  // Climbs canvas by canvas until one is the root or overrides sorting. The lookups can't give
  // null here, as isRootCanvas() has just found a canvas above.
  return gameObject().parent()->GetComponentInParent<Canvas>(true)->sortingCanvas();
}

void Canvas::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  UiSystem::Ensure().AddCanvas(id());
  // Fitted at once, so what is built under it this frame is placed on the screen already.
  if (isRootCanvas()) FitScreen(RenderSystem::Ensure().screenSize());
}

void Canvas::FitScreen(glm::vec2 screen) {
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  const glm::vec2 size = screen / scaleFactor_;
  // Written only on a difference, so fitting the same screen again leaves the rect alone.
  if (rect->sizeDelta() != size || rect->anchorMin() != glm::vec2(0.0f) ||
      rect->anchorMax() != glm::vec2(0.0f) || rect->pivot() != glm::vec2(0.5f)) {
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    rect->SetSizeDelta(size);
  }
  Transform& t = transform();
  // With the pivot in the middle, half the screen is where the centre goes. A 2160x3840 screen at
  // scale 2 gives a size of 1080x1920 placed at (1080, 1920).
  const glm::vec3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  const glm::vec3 scale{scaleFactor_, scaleFactor_, 1.0f};
  if (t.localPosition() != position) t.SetLocalPosition(position);
  if (t.localScale() != scale) t.SetLocalScale(scale);
  if (t.localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace engine
