#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
}

// An overlay of handles over the chosen placed object on the editor canvas (anchored at the
// canvas centre): every frame it follows the object's "BG" (position, size, rotation), and a
// drag of one of its handles changes the object's root. Canvas units throughout; a "BG" of
// scale 1 is one world unit wide.
class EditingTool : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler {
 public:
  // Canvas units per world unit, and the canvas, shared by the overlays.
  inline static float screenScale = 1.0f;
  inline static float canvasX = 1080.0f;
  inline static float canvasY = 1920.0f;
  inline static engine::Ref<engine::RectTransform> canvasRectransform;

  engine::Ref<engine::Transform> target;  // the chosen object's "BG"
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Transform> holding;  // the handle being dragged

  engine::Transform* Target() const { return target.get(); }
  void SetTarget(engine::Transform* t) { target = t; }

  // Stores the canvas rectangle and its size.
  static void Config(engine::RectTransform& canvasRect);

  void Start() override;
  // Follows the target.
  void LateUpdate() override;

 protected:
  // The handle (a direct child of this overlay) under a press, or null.
  engine::Transform* PressedHandle(const engine::PointerEventData& eventData) const;
  // The unit vector in canvas x and y from the overlay's centre to the handle; zero when they
  // are closer than 0.00001.
  glm::vec2 DirectionTo(const engine::Transform& handle) const;
  // The chosen object's root, or null.
  engine::Transform* Root() const;
};

// Adds `growth` to one axis (0: x, 1: y) of a scale, kept within the map's scale bounds;
// returns the growth applied.
float GrowAxis(glm::vec3& scale, int axis, float growth);
