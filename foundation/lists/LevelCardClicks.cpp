/*
 * Picks a card action from the tapped object's tag and calls it on the card found through its
 * parents, if there is one.
 */
#include "foundation/lists/LevelCardClicks.h"

#include "engine/core/GameObject.h"

bool LevelCardClicks::RouteTap(engine::GameObject& clicked) {
  const bool main = clicked.CompareTag("FirstItem");
  if (!main && !clicked.CompareTag("SecondItem")) return true;
  if (LevelCardClicks* card = clicked.GetComponentInParent<LevelCardClicks>()) {
    if (main) {
      card->OnClickItem();
    } else {
      card->watchAdsForFreeTrial();
    }
  }
  return true;
}
