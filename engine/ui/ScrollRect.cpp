/*
 * Moves a content rectangle behind a view in answer to drags, wheel steps, glide and spring.
 * Bounds measures both in the view's local units, and CalculateOffset turns that into the
 * correction that brings the content back to the edges; dragging, scrolling and LateUpdate all
 * build on it. A drag stores its starting points and places the content from them, while
 * LateUpdate measures the speed of the drag, and after the release uses it for the glide.
 * LateUpdate is also where a changed position is noticed and reported.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// How far content pulled `over` past an edge of a view `viewSize` long is shown moved.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // The shown pull grows ever more slowly and stays below the view's length: 100 past the edge of
  // a view 500 long shows as about 50.
  return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
         (over < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
  RectTransform* v = View();
  RectTransform* c = content.get();
  view = v ? v->rect() : Rect{};
  // Without a content the bounds equal the view, so callers find no offset and nothing hidden.
  if (!v || !c) {
    contentBounds = view;
    return;
  }
  glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
  // Going through world corners lets the content's own scale and rotation count.
  for (const glm::vec3& corner : c->GetWorldCorners()) {
    const glm::vec2 p = v->WorldToLocal(glm::vec2(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  glm::vec2 size = hi - lo;
  const glm::vec2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    const float missing = view.size()[a] - size[a];
    if (missing > 0.0f) {
      // The padding is shared out by the pivot: content 300 high in a view of 400 with pivot 1
      // gets all 100 below, so it rests at the top; with pivot 0.5 each side gets 50.
      lo[a] -= missing * pivot[a];
      size[a] += missing;
    }
  }
  contentBounds = Rect{lo.x, lo.y, size.x, size.y};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset{0.0f};
  if (movementType == MovementType::Unrestricted) return offset;
  Rect view, bounds;
  Bounds(view, bounds);
  const glm::bvec2 axes{horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    const float lo = bounds.min()[a] + delta[a], hi = bounds.max()[a] + delta[a];
    // Bounds makes the content at least as long as the view, so a gap normally opens at one end
    // only. For a view from 0 to 400 and content from 0 to 1000, a delta of 30 leaves a gap at the
    // low end and the offset is -30. The small margin keeps rounding errors from counting as a
    // gap.
    if (lo > view.min()[a] + 0.001f)
      offset[a] = view.min()[a] - lo;
    else if (hi < view.max()[a] - 0.001f)
      offset[a] = view.max()[a] - hi;
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const glm::vec2 now = c->anchoredPosition();
  // A locked axis keeps its present value, whatever the caller worked out for it.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) c->SetAnchoredPosition(position);
}

glm::vec2 ScrollRect::normalizedPosition() const {
  Rect view, bounds;
  Bounds(view, bounds);
  glm::vec2 out{0.0f};
  for (int a = 0; a < 2; ++a) {
    const float hidden = bounds.size()[a] - view.size()[a];
    // With nothing to scroll the division would be by about zero, so the result is just 0 or 1.
    // Otherwise content of 1000 in a view of 400 hides 600, and 150 hidden at the low end gives
    // 0.25.
    if (hidden <= 0.001f)
      out[a] = view.min()[a] > bounds.min()[a] + 0.001f ? 1.0f : 0.0f;
    else
      out[a] = (view.min()[a] - bounds.min()[a]) / hidden;
  }
  return out;
}

void ScrollRect::SetAxis(int axis, float value) {
  RectTransform* c = content.get();
  if (!c) return;
  Rect view, bounds;
  Bounds(view, bounds);
  const float hidden = bounds.size()[axis] - view.size()[axis];
  // The inverse of normalizedPosition: 0.25 of 600 hidden puts the content's low edge 150 below
  // the view's. The value is not clamped, so one outside 0 to 1 places the content past an edge.
  const float wantedMin = view.min()[axis] - value * hidden;
  glm::vec2 position = c->anchoredPosition();
  position[axis] += wantedMin - bounds.min()[axis];
  if (std::abs(position[axis] - c->anchoredPosition()[axis]) > 0.01f) {
    c->SetAnchoredPosition(position);
    velocity[axis] = 0.0f;
  }
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetAxis(0, position.x);
  SetAxis(1, position.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetAxis(0, x);
}
void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetAxis(1, y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // Pressing the content stops a glide at once, before any drag begins.
  velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* v = View();
  RectTransform* c = content.get();
  if (!v || !c) return;
  // From the press, so the content stays under the finger past the drag threshold too.
  pointerStart_ = v->WorldToLocal(eventData.pressPosition);
  contentStart_ = c->anchoredPosition();
  dragging_ = true;
  onBeginDrag.Invoke(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* v = View();
  RectTransform* c = content.get();
  if (!dragging_ || !v || !c) return;
  // Measured from the start of the drag rather than the last event, so rounding does not build up
  // and content held at an edge meets the finger again on the way back.
  glm::vec2 position = contentStart_ + (v->WorldToLocal(eventData.position) - pointerStart_);
  const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Rect view = v->rect();
    // The offset has already put the content at its edge; this lets part of the pull through. In a
    // view 400 long, 30 too far has the offset -30 and ends about 16 past the edge.
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], view.size()[a]);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  // OnDisable clears the flag, so a drag cut short that way raises no end event.
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag.Invoke(eventData);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* c = content.get();
  if (!c || dragging_) return;
  // Steps right show what lies to the right: the content moves left. Steps away show what
  // lies above: the content moves down. A sideways view takes a turn towards the player as
  // a step right.
  glm::vec2 steps = eventData.scrollDelta;
  if (horizontal && !vertical) steps = {steps.x - steps.y, 0.0f};
  glm::vec2 position = c->anchoredPosition() - steps * scrollSensitivity;
  if (movementType != MovementType::Unrestricted)
    position += CalculateOffset(position - c->anchoredPosition());
  velocity = glm::vec2(0.0f);
  SetContentPosition(position);
}

void ScrollRect::Start() {
  // Records the starting state so the first LateUpdate does not report the initial position as a
  // change.
  if (RectTransform* c = content.get()) lastPosition_ = c->anchoredPosition();
  lastNormalized_ = normalizedPosition();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!dragging_ && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
    glm::vec2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      // The spring works per axis and takes over the glide's speed, so content flung past an edge
      // slows and returns without a jump.
      if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
        float speed = velocity[a];
        position[a] =
            SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, kNoSpeedLimit, dt);
        velocity[a] = speed;
      } else if (inertia) {
        // The power makes the decay independent of the frame rate: at 0.135, half a second keeps
        // about 0.37, and two halves keep 0.135 again.
        velocity[a] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity[a]) < 1.0f) velocity[a] = 0.0f;
        position[a] += velocity[a] * dt;
      } else {
        velocity[a] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped)
      position += CalculateOffset(position - c->anchoredPosition());
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    const glm::vec2 measured = (c->anchoredPosition() - lastPosition_) / dt;
    // Blends towards the measured speed, by a fifth in a frame of 0.02 seconds and fully from 0.1
    // seconds on. One uneven frame then hardly alters the glide, and a finger held still lets the
    // speed die away before release.
    velocity = velocity + (measured - velocity) * std::min(1.0f, dt * 10.0f);
  }
  lastPosition_ = c->anchoredPosition();
  const glm::vec2 normalized = normalizedPosition();
  if (normalized != lastNormalized_) {
    // Stored before the event, so if a handler moves the content, the next LateUpdate reports that
    // move too.
    lastNormalized_ = normalized;
    onValueChanged.Invoke(normalized);
  }
}

}  // namespace engine
