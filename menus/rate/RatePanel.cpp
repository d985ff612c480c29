/*
 * Runs the rate popup from opening to closing, with answered_ as the gate. Show resets the widgets
 * and opens the gate, star presses may change the choice while it is open, and the rate or decline
 * button shuts it before calling Hide. Hide shrinks the panel and deactivates the object only when
 * the tween ends.
 */
#include "menus/rate/RatePanel.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "foundation/save/PlayerPersistentData.h"
#include "services/InAppReviewManager.h"
#include "services/VelmoBridge.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool CoinRate() {
  const VelmoBridge* facade = VelmoBridge::instance();
  return facade && facade->GetCoinRate();
}

}  // namespace

void RatePanel::Start() {
  if (!isInstance()) return;
  gameObject().SetActive(false);
}

void RatePanel::Show() {
  // The bonus text follows the same setting that decides whether PressedRateBtn pays.
  if (bonusCoinText) bonusCoinText->gameObject().SetActive(CoinRate());
  gameObject().SetActive(true);
  for (const auto& s : stars) SetShown(s, false);
  SetShown(CanRate, false);
  if (ImgNoneRate) ImgNoneRate->raycastTarget = false;
  SetShown(NoneRate, true);
  answered_ = false;
  if (engine::Transform* panel = popup.get()) {
    // A shrink still running from Hide would fight the opening and then switch the object off.
    engine::Tween::Kill(*panel);
    panel->SetLocalScale(glm::vec3(0.0f));
    // On the real clock, the popup opens even while game time is stopped.
    engine::DOScale(*panel, 1.0f, kPopTime)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::UpdateClock::Real);
  }
  if (engine::Transform* decline = DeclineBtn.get()) {
    engine::Tween::Kill(*decline);
    decline->SetLocalScale(glm::vec3(0.0f));
    // The decline button stays at scale 0 through the delay, then grows in.
    engine::DOScale(*decline, 1.0f, kPopTime)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(kDeclineDelay)
        .SetUpdate(engine::UpdateClock::Real);
  }
}

void RatePanel::PressedStarBtn(int id) {
  if (answered_) return;
  star = id;
  // An id of 3 shows stars[0] to stars[2] and hides the other two.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    SetShown(stars[static_cast<std::size_t>(i)], i < id);
  if (id >= 1) {
    SetShown(CanRate, true);
    SetShown(NoneRate, false);
  }
}

void RatePanel::PressedRateBtn() {
  if (answered_) return;
  answered_ = true;
  if (PlayerPersistentData* store = PlayerPersistentData::instance()) {
    // Read before the flag is set below; afterwards it would no longer show a first rating, and
    // the reward would not be paid.
    const bool first = store->CanShowRate() == 0;
    store->SetCanShowRate(1);
    if (first && CoinRate()) store->SetCoin(store->Coin() + kRateReward);
  }
  if (star == 4 || star == 5) InAppReviewManager::Instance().RequestReview();
  Hide();
  if (VelmoBridge* facade = VelmoBridge::instance())
    facade->LogEvent("rate_" + std::to_string(star));
}

void RatePanel::PressedNoBtn() {
  if (answered_) return;
  answered_ = true;
  if (engine::Transform* decline = DeclineBtn.get()) {
    // Also cancels a delayed appearance that has not begun, which would bring the button back
    // while the panel closes.
    engine::Tween::Kill(*decline);
    decline->SetLocalScale(glm::vec3(0.0f));
  }
  Hide();
}

void RatePanel::Hide() {
  // Set here too, so a direct call to Hide also stops further presses during the shrink.
  answered_ = true;
  engine::Transform* panel = popup.get();
  if (!panel) {
    gameObject().SetActive(false);
    return;
  }
  // The tween can outlive the panel, so its callback holds a Ref to test instead of this.
  const engine::Ref<engine::GameObject> self = gameObject();
  engine::Tween::Kill(*panel);
  engine::DOScale(*panel, 0.0f, kPopTime)
      .SetEase(engine::Ease::InBack)
      .SetUpdate(engine::UpdateClock::Real)
      .OnComplete([self] {
        if (self) self->SetActive(false);
      });
}
