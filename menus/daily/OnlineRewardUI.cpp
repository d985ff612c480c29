/*
 * Shows the online bonus button and passes its claims on to OnlineBonusController, which holds the
 * wait and the coins. While shown, the display is refreshed each second from that controller; a
 * successful claim resets the button and closes the popup.
 */
#include "menus/daily/OnlineRewardUI.h"

#include <string>

#include "engine/ui/TextLanguage.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/widgets/TimeProcess.h"
#include "menus/daily/OnlineBonusController.h"
#include "services/VelmoBridge.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void OnlineRewardUI::OnEnable() {
  StartCoroutine(Display());
}

engine::Routine OnlineRewardUI::Display() {
  while (true) {
    ShowTime();
    co_await engine::WaitForSecondsRealtime{1.0f};
  }
}

void OnlineRewardUI::ShowTime() {
  const int left = OnlineBonusController::Instance().GetTimeLeftToGetReward();
  const bool ready = left == 0;
  if (animBtnOnlineBonus) animBtnOnlineBonus->SetEnabled(ready);
  if (txtTimeCount)
    txtTimeCount->text = ready ? engine::TextLanguage::Translate("Take Reward")
                               : TimeProcess::ConvertSecondToMinute(left);
  // Here the button only ever switches to its ready look; Claim switches it back.
  if (!ready) return;
  SetActive(canTake, true);
  SetActive(cannotTake, false);
  SetActive(EffectReward, true);
}

void OnlineRewardUI::OpenPanelOnlineBonus() {
  if (!panelOnlineBonus) return;
  PopUpEvent::Instance().OnOpenClick(*panelOnlineBonus);
  if (CoinText)
    CoinText->text = "+ " + std::to_string(OnlineBonusController::Instance().currentRewardCoins);
}

void OnlineRewardUI::Claim(int multiplier) {
  // Nothing changes on screen unless the controller really paid.
  if (!OnlineBonusController::Instance().Claim(multiplier)) return;
  if (animBtnOnlineBonus) animBtnOnlineBonus->SetEnabled(false);
  SetActive(canTake, false);
  SetActive(cannotTake, true);
  SetActive(EffectReward, false);
  // Shows the new wait at once instead of at the next tick, after the ready look has been taken
  // off.
  ShowTime();
  if (panelOnlineBonus && panelOnlineBonus->gameObject().activeSelf())
    PopUpEvent::Instance().OnExitClick(*panelOnlineBonus);
}

void OnlineRewardUI::ClaimX2() {
  VelmoBridge* facade = VelmoBridge::instance();
  // Checked before the ad so none plays for a reward still waiting; Claim checks again when the ad
  // is over.
  if (!facade || OnlineBonusController::Instance().GetTimeLeftToGetReward() > 0) return;
  // The callback may run later, so it holds a Ref and tests it before use.
  const engine::Ref<OnlineRewardUI> self = this;
  facade->ShowRewarded([self] {
    if (self) self->Claim(2);
  });
}
