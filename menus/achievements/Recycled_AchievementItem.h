#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/lists/GridItem.h"
#include "foundation/screens/AchievementPrize.h"

class GameAchievement;

// One cell of the achievements list: the achievement's description, picture, prize and
// progress; a claim button while it can be claimed, a button to the level list while it
// runs, a claimed label once paid.
class Recycled_AchievementItem : public GridItem, public AchievementPrize {
 public:
  int id = 0;
  int elementid = 0;

  // Set on the cell object.
  engine::Ref<engine::Text> lbDesc;
  engine::Ref<engine::Image> ImgAchie;
  engine::Ref<engine::Slider> WorkSlider;
  engine::Ref<engine::Text> workProgress;
  engine::Ref<engine::Text> lbPrize;
  engine::Ref<engine::GameObject> achiButton;  // tag "FirstItem"
  engine::Ref<engine::GameObject> GotoButton;  // tag "FirstBtnAchi"
  engine::Ref<engine::GameObject> lbClaimed;
  engine::Ref<engine::Image> buttonCol;  // takes touches only while claimable
  engine::Ref<engine::Image> buttonImg;
  engine::Color gray{0.55f, 0.55f, 0.6f, 1.0f};  // the button's tint while running

  // Fills the cell from its pool entry and its progress.
  void SetItem(const GameAchievement& entry);
  // The state the cell shows: 0 running, 1 claimable, 2 claimed.
  int state() const { return state_; }

  int prize() const override { return prize_; }
  // Pays the prize when the achievement can be claimed (a second press pays nothing), then
  // shows the claimed label.
  void TakePrize() override;

 private:
  int prize_ = 0;
  int state_ = 0;
};
