/*
 * Shows toasts on its own object, which is inactive between them, and a separate connection pane.
 * Show runs a chain of two fades, the second started by the first one's end, and the last step
 * deactivates the object.
 */
#include "foundation/screens/NoticePanel.h"

#include "engine/prefs/PrefsSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLanguage.h"
#include "engine/ui/UiTweens.h"
#include "foundation/screens/NoticeTexts.h"

namespace {

constexpr float kPaneDelay = 1.0f;  // game time

}  // namespace

void NoticePanel::Awake() {
  Singleton::Awake();
  // A duplicate panel must not subscribe, or it would answer the same notice as the registered
  // one.
  if (!isInstance()) return;
  engine::PrefsSystem::savingStopped().Subscribe(*this,
                                                 [this] { Show(NoticeTexts::kProgressNotSaved); });
}

void NoticePanel::Start() {
  gameObject().SetActive(false);
}

void NoticePanel::Show(const std::string& notice) {
  if (noticeTxt) noticeTxt->text = engine::TextLanguage::Translate(notice);
  gameObject().SetActive(true);
  if (!canvasGroup) return;
  // Comes before the alpha is reset: an old fade left running would keep changing it, and its end
  // would hide the new toast early.
  engine::Tween::Kill(canvasGroup);
  canvasGroup->SetAlpha(0.0f);
  const engine::Ref<engine::CanvasGroup> group = canvasGroup;
  // The callbacks hold references and check them, not this panel directly, since it may be gone
  // when a fade ends.
  const engine::Ref<engine::GameObject> panel = &gameObject();
  engine::DOFade(*canvasGroup, 1.0f, kFade)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(engine::UpdateClock::Real)
      .OnComplete([group, panel] {
        if (!group) return;
        engine::DOFade(*group, 0.0f, kFade)
            .SetDelay(kStay)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(engine::UpdateClock::Real)
            .OnComplete([panel] {
              if (panel) panel->SetActive(false);
            });
      });
}

void NoticePanel::OpenPane() {
  Invoke(
      "OpenPane",
      [this] {
        if (Pane) Pane->SetActive(true);
      },
      kPaneDelay);
}

void NoticePanel::ClosePane() {
  if (Pane) Pane->SetActive(false);
}
