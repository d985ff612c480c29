/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Changes of value, range or rounding all go through Set, which cleans the number, moves the
 * visuals and then raises the event. A press or drag is turned into a fraction of the track and
 * takes the same path.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetRange(float min, float max) {
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetValue(float value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::normalizedValue() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
  Set(min_ + (max_ - min_) * std::clamp(fraction, 0.0f, 1.0f), true);
}

void Slider::Set(float value, bool notify) {
  // Clamping would let a NaN through, so NaN and both infinities become the minimum.
  if (!std::isfinite(value)) value = min_;
  value = std::clamp(value, min_, max_);
  if (wholeNumbers_) value = std::round(value);
  const bool changed = value != value_;
  value_ = value;
  // Runs even when the value stays the same, since the range may have moved: value 1 sits at 1.0
  // in 0..1 but at 0.5 in 0..2.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::Start() {
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float f = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    // Only the slider's axis is touched. At f = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when
    // reversed.
    lo[a] = reversed() ? 1.0f - f : 0.0f;
    hi[a] = reversed() ? 1.0f : f;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[a] = hi[a] = reversed() ? 1.0f - f : f;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::FollowPointer(const PointerEventData& eventData) {
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect.get()) area = f->parentRect();
  if (!area) area = gameObject().GetComponent<RectTransform>();
  if (!area) return;
  const Rect r = area->rect();
  const int a = axis();
  if (r.size()[a] <= 0.0f) return;
  const glm::vec2 local = area->WorldToLocal(eventData.position);
  // With r from -100 to 100, a local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  float f = std::clamp((local[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
  if (reversed()) f = 1.0f - f;
  SetNormalizedValue(f);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) FollowPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;
}

}  // namespace engine
