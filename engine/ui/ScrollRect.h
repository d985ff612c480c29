#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// A view onto a larger content rectangle that the pointer drags. Content is a child of the
// viewport (the scroll rect's own rectangle unless set). Elastic movement lets the content
// be pulled past its edges and springs it back; Clamped stops it at the edges. With inertia
// the content glides on after a drag and slows by decelerationRate per second. The mouse
// wheel over it scrolls it by scrollSensitivity a step, never past its edges (a view that
// scrolls only sideways takes the wheel's turns as sideways steps). All of it in real time,
// so it works while the game is paused.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes, about
  bool inertia = true;
  float decelerationRate = 0.135f;   // the velocity kept after one second
  float scrollSensitivity = 120.0f;  // view units the content moves per wheel step
  // Canvas units per second.
  glm::vec2 velocity{0.0f};

  // Raised with the normalised position whenever the content moves.
  Event<glm::vec2> onValueChanged;
  Event<const PointerEventData&> onBeginDrag;
  Event<const PointerEventData&> onEndDrag;

  // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
  glm::vec2 normalizedPosition() const;
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetNormalizedPosition(glm::vec2 position);
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  // Stops the glide.
  void StopMovement() { velocity = glm::vec2(0.0f); }
  bool dragging() const { return dragging_; }

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 private:
  RectTransform* View() const;
  // The view's and the content's rectangles in the view's local units; a content smaller
  // than the view counts as the view's size, placed by its pivot.
  void Bounds(Rect& view, Rect& contentBounds) const;
  // How far the content must move to sit inside the view after moving by `delta`.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);
  void SetAxis(int axis, float value);

  bool dragging_ = false;
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  glm::vec2 lastPosition_{0.0f};
  glm::vec2 lastNormalized_{0.0f};
};

}  // namespace engine
