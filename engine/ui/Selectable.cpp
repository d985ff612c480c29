/*
 * Shows a control's state as a tint of its graphic or a scale of its transform. Pointer events and
 * SetInteractable change flags, CurrentState ranks them into one state, and ShowState remembers
 * that state and starts the matching transition. Update compares the remembered state with the
 * current one to catch changes no event announces.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Otherwise a control switched off during a press would show as pressed when switched on again.
  if (!interactable) pressed_ = false;
  ShowState(false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  ShowState(true);
}

void Selectable::OnDisable() {
  // Forgets the pointer, so enabling starts from a state without press or hover.
  pressed_ = hovered_ = false;
  ShowState(true);
}

void Selectable::Update() {
  // A CanvasGroup further up can change the answer of IsInteractable without any call here.
  if (CurrentState() != shown_) ShowState(false);
}

Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::ShowState(bool instant) {
  shown_ = CurrentState();
  if (transition == Transition::ColorTint) {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    const Color target = shown_ == State::Disabled      ? colors.disabledColor
                         : shown_ == State::Pressed     ? colors.pressedColor
                         : shown_ == State::Highlighted ? colors.highlightedColor
                                                        : colors.normalColor;
    if (instant || colors.fadeDuration <= 0.0f) {
      // A fade still running would overwrite the tint set here.
      tintTween_.Kill();
      graphic->transitionTint = target;
      return;
    }
    tintTween_ = Tween::ToMember(
                     *graphic, "transitionTint",
                     [](Graphic& g) {
                       const Color c = g.transitionTint;
                       return glm::vec4(c.r, c.g, c.b, c.a);
                     },
                     [](Graphic& g, const glm::vec4& c) {
                       g.transitionTint = Color{c.r, c.g, c.b, c.a};
                     },
                     glm::vec4(target.r, target.g, target.b, target.a), colors.fadeDuration)
                     .SetEase(Ease::Linear)
                     .SetUpdate(UpdateClock::Real);
  } else if (transition == Transition::Scale) {
    const bool press = shown_ == State::Pressed;
    // Only entering or leaving the pressed state goes on. Repeated calls during a press would
    // otherwise take the pressed scale for the rest scale and shrink it again: with a factor of
    // 0.9, 1 would become 0.9, then 0.81.
    if (press == scaled_) return;
    Transform& t = transform();
    if (press) restScale_ = t.localScale();
    scaled_ = press;
    const glm::vec3 target = press ? restScale_ * pressedScale : restScale_;
    if (instant || colors.fadeDuration <= 0.0f) {
      t.SetLocalScale(target);
      return;
    }
    DOScale(t, target, colors.fadeDuration).SetEase(Ease::OutQuad).SetUpdate(UpdateClock::Real);
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ShowState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Not tied to IsInteractable, unlike the press, so a release is taken even if the control was
  // disabled meanwhile.
  pressed_ = false;
  ShowState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Recorded even while disabled, so a control enabled under the pointer highlights straight away.
  hovered_ = true;
  ShowState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ShowState(false);
}

}  // namespace engine
