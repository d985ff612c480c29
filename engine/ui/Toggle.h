#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// A two-state switch: a click flips isOn, shows or hides `graphic` (the check mark) and
// raises onValueChanged.
class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes (unless `notify` is false).
  void SetIsOn(bool on, bool notify = true);

  void Start() override;
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace engine
