#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Base of the widgets that take input: tracks press and hover and shows them on a target
// graphic by colour (a tint multiplied into the graphic's own colour) or on the object by
// scale. Not interactable (by its own flag or a canvas group above): shows the disabled
// colour and ignores the pointer.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, Scale };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  // seconds of real time
  };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // Scale transition: the object's scale while pressed, as a factor of its resting scale.
  float pressedScale = 0.9f;
  // The graphic the colour goes to (the object's own when not set).
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag and the canvas groups above it allow input.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 private:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  State CurrentState() const;
  void ShowState(bool instant);

  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  State shown_ = State::Normal;
  bool scaled_ = false;  // the pressed scale is applied
  glm::vec3 restScale_{1.0f};
  Tweener tintTween_;
};

}  // namespace engine
