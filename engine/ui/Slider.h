#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value in [minValue, maxValue] set by pressing or dragging along it, shown by a fill
// rectangle (stretched from the start to the value) and a handle (anchored at the value).
// The pointer is read in the handle's parent rectangle (else the fill's, else the slider's).
class Slider final : public Selectable,
                     public IDragHandler,
                     public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  Event<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // The range (swapped when given backwards); the value is kept inside it.
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);

  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged on a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as a fraction of the range, 0 to 1.
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  void Start() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void FollowPointer(const PointerEventData& eventData);
  bool reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  }
  int axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  }

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
