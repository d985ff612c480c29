/*
 * Leaves the bonus panel for the menu; the tween is rewound before it is disabled, so it rests at
 * its beginning.
 */
#include "first_generation_ui/rewards/OnlineBonusUI.h"

#include "first_generation_ui/kit/KitTweener.h"

void OnlineBonusUI::TakeReward() {
  if (panelOnlineBonus) panelOnlineBonus->SetActive(false);
  if (panelMenu) panelMenu->SetActive(true);
  if (KitTweener* tween = lbTime ? lbTime->gameObject().GetComponent<KitTweener>() : nullptr) {
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
}
