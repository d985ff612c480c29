/*
 * Turns one pool entry into the visible state of a menu cell. SetItem copies the ids and the
 * target, then hands the live state and amount to ShowState, which picks the button's text, sprite
 * and touches. TakePrize comes back to ShowState once the catalogue has paid.
 */
#include "first_generation_ui/menu/AchievementItem.h"

#include "engine/core/Transform.h"
#include "first_generation_ui/AchievementProgress.h"
#include "first_generation_ui/PackText.h"
#include "foundation/catalogue/GameAchievement.h"
#include "foundation/catalogue/GameData.h"

void AchievementItem::SetItem(const GameAchievement& achievement) {
  id = achievement.achieID;
  elementId = achievement.elementID;
  target_ = achievement.achieAmount;
  if (lbDesc) lbDesc->text = achievement.detailDesc();
  if (lbPrize) lbPrize->text = std::to_string(achievement.achieReward);
  if (sprIcon) {
    sprIcon->SetSprite("achie" + std::to_string(id));
    sprIcon->MakePixelPerfect();
  }
  transform().SetLocalScale(glm::vec3(1.0f));
  const std::int64_t current = achievement.currentPlayingAmount();
  ShowState(achievement.currentState(), current, target_);
  if (prog)
    prog->SetWidth(static_cast<float>(achievement_progress::CellBarWidth(current, target_)));
}

// States other than 1 and 2 show the amount reached on the default sprite, so 3 of 10 reads
// "3/10".
void AchievementItem::ShowState(int state, std::int64_t current, int target) {
  state_ = state;
  const char* sprite = "btn_xam";
  if (state == 2) {
    if (lbButton) lbButton->text = PackText("Claim");
    sprite = "btn_xanh";
  } else if (state == 1) {
    if (lbButton) lbButton->text = PackText("Go to");
    sprite = "btn_xanh_duong";
  } else if (lbButton) {
    lbButton->text = std::to_string(current) + "/" + std::to_string(target);
  }
  if (achiButton) achiButton->SetSprite(sprite);
  if (buttonCol) buttonCol->raycastTarget = state == 1;
}

void AchievementItem::TakePrize() {
  GameData* catalogue = GameData::instance();
  // A refused payout leaves the cell as it was. The 0 passed below is not shown, since state 2
  // prints no count.
  if (!catalogue || !catalogue->GetRewardAchievement(elementId)) return;
  ShowState(2, 0, target_);
}
