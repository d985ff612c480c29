#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"

// The button the whole UI uses: `tf` shrinks to 0.9 while pressed, and the release (wherever
// the pointer is) clicks: the click sound, the scene builder's listeners, then onClick.
class AnimatedButton : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
 public:
  static constexpr float kPressedScale = 0.9f;

  bool interactable = true;
  engine::Ref<engine::Transform> tf;  // set on the object; without it a release never clicks
  bool isCLicked = false;             // a press is in progress

  // The listeners code adds and replaces at run time.
  engine::Event<>& onClick() { return m_OnClick; }
  // The listeners the scene builder sets (closing the button's popup, say); they stay when
  // code clears onClick.
  engine::Event<>& builtOnClick() { return m_BuiltOnClick; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  // Clicks when the button is active and enabled.
  void Press();
  // Plays the click sound and raises builtOnClick, then onClick.
  void OnClickAction();

 private:
  engine::Event<> m_OnClick;
  engine::Event<> m_BuiltOnClick;
};
