/*
 * Keeps an overlay of handles aligned with the chosen object and gives the tools built on it their
 * shared geometry: which handle is pressed, where it points and which root to change. Config
 * supplies the canvas size that LateUpdate uses to turn world positions and sizes into canvas
 * units.
 */
#include "editor/EditingTool.h"

#include <algorithm>

#include "editor/MapLimits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

void EditingTool::Config(engine::RectTransform& canvasRect) {
  canvasRectransform = canvasRect;
  const engine::Rect rect = canvasRect.rect();
  canvasX = rect.width;
  canvasY = rect.height;
}

void EditingTool::Start() {
  if (!rectTransform) rectTransform = gameObject().GetComponent<engine::RectTransform>();
  engine::Log::Info("this : {}", gameObject().name());
}

void EditingTool::LateUpdate() {
  const engine::Transform* t = target.get();
  engine::RectTransform* rect = rectTransform.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!t || !rect || !camera || camera->orthographicSize <= 0.0f) return;
  // The orthographic size is half the view's height, so a canvas 1920 high with size 5 gives 1920
  // / 10 = 192 canvas units per world unit.
  screenScale = canvasY / (2.0f * camera->orthographicSize);
  const glm::vec3 v = camera->WorldToViewportPoint(t->position());
  // Viewport coordinates run from 0 to 1 while the anchor is the canvas centre: on a canvas 1080
  // wide, 0.75 becomes 270.
  rect->SetAnchoredPosition({(v.x - 0.5f) * canvasX, (v.y - 0.5f) * canvasY});
  const glm::vec3 scale = t->lossyScale();
  rect->SetSizeDelta({scale.x * screenScale, scale.y * screenScale});
  rect->transform().SetRotation(t->rotation());
}

engine::Transform* EditingTool::PressedHandle(const engine::PointerEventData& eventData) const {
  engine::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.get();
  if (!hit) hit = eventData.rawPointerPress.get();
  // The press may land on something nested in a handle, so the walk climbs until the parent is
  // this overlay.
  for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (t->parent() == &transform()) return t;
  return nullptr;
}

glm::vec2 EditingTool::DirectionTo(const engine::Transform& handle) const {
  const glm::vec3 d = handle.position() - transform().position();
  const glm::vec2 v(d.x, d.y);
  const float length = glm::length(v);
  return length < 0.00001f ? glm::vec2(0.0f) : v / length;
}

engine::Transform* EditingTool::Root() const {
  const engine::Transform* t = target.get();
  return t ? t->parent() : nullptr;
}

float GrowAxis(glm::vec3& scale, int axis, float growth) {
  const float before = scale[axis];
  // The growth returned can be less than asked for, and is 0 when the axis already sits at the
  // bound it is pushed against.
  scale[axis] = std::clamp(before + growth, map_limits::kMinScale, map_limits::kMaxScale);
  return scale[axis] - before;
}
