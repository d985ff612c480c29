#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "first_generation_ui/kit/KitSprite.h"

class GameAchievement;

// An achievement cell of the first-generation menu: description, prize, picture, progress
// bar, and a button that claims the prize while the achievement is done.
class AchievementItem : public engine::Component {
 public:
  int id = 0;
  int elementId = 0;  // the prize is claimed by the achievement's element
  // Set on the cell object.
  engine::Ref<engine::Text> lbDesc, lbButton, lbPrize;
  engine::Ref<KitSprite> sprIcon;
  engine::Ref<engine::Image> buttonCol;  // takes touches only while claimable
  engine::Ref<KitSprite> prog;           // the progress bar
  engine::Ref<KitSprite> achiButton;

  // Fills the cell from its pool entry and its progress.
  void SetItem(const GameAchievement& achievement);
  // Pays the prize through the catalogue's records, then shows the cell as claimed.
  void TakePrize();
  int state() const { return state_; }

 private:
  void ShowState(int state, std::int64_t current, int target);

  int state_ = 0;
  int target_ = 0;
};
