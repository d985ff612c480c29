/*
 * Copies one achievement's values into the cell's widgets and handles the press that claims its
 * prize. SetItem must come first: TakePrize relies on the elementid and state_ it stored. SetItem
 * switches each button and label both on and off, so a cell can be filled again for another entry.
 * An entry with an empty image name leaves the previous sprite in place.
 */
#include "menus/achievements/Recycled_AchievementItem.h"

#include <algorithm>
#include <string>

#include "engine/render/Art.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogue/GameAchievement.h"
#include "foundation/catalogue/GameData.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Recycled_AchievementItem::SetItem(const GameAchievement& entry) {
  id = entry.achieID;
  elementid = entry.elementID;
  prize_ = entry.achieReward;
  state_ = entry.currentState();
  // An amount of 0 or less becomes 1, so the slider's division has no zero divisor.
  const std::int64_t target = std::max(entry.achieAmount, 1);
  const std::int64_t amount = entry.currentPlayingAmount();
  if (lbDesc) lbDesc->text = entry.detailDesc();
  if (lbPrize) lbPrize->text = std::to_string(prize_);
  if (ImgAchie && !entry.imageAchievement.empty()) {
    const glm::vec2 size = ImgAchie->rectTransform().sizeDelta();
    ImgAchie->sprite = engine::Art::LoadSprite(entry.imageAchievement, static_cast<int>(size.x),
                                               static_cast<int>(size.y), 100.0f);
  }
  // Dividing as double keeps the fraction: 3 of 4 gives 0.75, where integer division would give 0.
  // Progress past the target stays at 1.
  if (WorkSlider)
    WorkSlider->SetValueWithoutNotify(
        static_cast<float>(std::clamp<double>(static_cast<double>(amount) / target, 0.0, 1.0)));
  const bool running = state_ == 0;
  // Once the achievement stops running the text shows the full target whatever the amount, so a
  // target of 10 reads "10/10".
  if (workProgress)
    workProgress->text =
        std::to_string(running ? std::clamp<std::int64_t>(amount, 0, target) : target) + "/" +
        std::to_string(target);
  SetShown(achiButton, state_ == 1);
  SetShown(lbClaimed, state_ == 2);
  SetShown(GotoButton, running);
  if (buttonCol) buttonCol->raycastTarget = state_ == 1;
  if (buttonImg) buttonImg->color = running ? gray : engine::Color::white();
}

void Recycled_AchievementItem::TakePrize() {
  GameData* data = GameData::instance();
  // The state is tested first, so GetRewardAchievement is asked only while the cell is claimable.
  // When it refuses, the cell keeps its state and can be pressed again.
  if (state_ != 1 || !data || !data->GetRewardAchievement(elementid)) return;
  state_ = 2;
  SetShown(achiButton, false);
  SetShown(GotoButton, false);
  SetShown(lbClaimed, true);
  if (buttonCol) buttonCol->raycastTarget = false;
}
