/*
 * Plays a timed showcase: after a delay the bombs go off and the logo appears, then two real-time
 * waits pass before the menu clears its garbage. `slowing` stays set from the start until just
 * before that clearing, so a repeated Start cannot overlap a sequence.
 */
#include "gameplay/showcase/SlowTimeOnHit.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/kits/Bomb.h"
#include "gameplay/showcase/TumbraVisualMenu.h"

void SlowTimeOnHit::Start() {
  if (slowing) return;
  StopAllCoroutines();
  // With the claim popup open nothing begins, and `slowing` stays false so a later call can still
  // start the sequence.
  if (claimPopup && claimPopup->activeInHierarchy()) return;
  slowing = true;
  StartCoroutine(Sequence());
}

engine::Routine SlowTimeOnHit::Sequence() {
  co_await engine::WaitForSeconds{kBombDelay};
  FireBombs();
  RevealLogo();
  co_await engine::WaitForSecondsRealtime{kClearWait};
  co_await engine::WaitForSecondsRealtime{kClearWait};
  slowing = false;
  if (TumbraMenu) TumbraMenu->ClearGarbage();
}

void SlowTimeOnHit::FireBombs() const {
  if (!TumbraMenu) return;
  // The list is emptied first: a blast may remove the bombs as they go.
  const auto bombs = std::move(TumbraMenu->kits);
  // A moved-from list has no guaranteed content, so it is cleared explicitly.
  TumbraMenu->kits.clear();
  for (const auto& bomb : bombs)
    if (bomb) bomb->useKit(true);
}

void SlowTimeOnHit::RevealLogo() const {
  // A logo already visible is left alone; otherwise each sequence would lift it by kLogoRise
  // again.
  if (!GameName || GameName->gameObject().activeInHierarchy()) return;
  engine::Transform& logo = *GameName;
  logo.gameObject().SetActive(true);
  // A canvas logo fades through its group, a world one through its sprite's colour.
  if (auto* group = logo.gameObject().GetComponent<engine::CanvasGroup>()) {
    engine::DOFade(*group, 1.0f, duration);
  } else if (auto* sprite = logo.gameObject().GetComponent<engine::SpriteRenderer>()) {
    engine::Tween::ToMember(
        *sprite, "color.a", [](engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 1.0f, duration);
  }
  glm::vec3 up = logo.position();
  up.y += kLogoRise;
  engine::DOMove(logo, up, duration);
  engine::DOScale(logo, glm::vec3(kLogoScale), duration);
}
