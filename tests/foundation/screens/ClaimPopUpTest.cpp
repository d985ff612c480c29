/*
 * Checks the claim popup, whose load methods each fill the same banner, amount, icon and claim
 * button for a different kind of reward. A test fills the popup, then presses the claim button or
 * opens and closes it through PopUpEvent to see which callback runs. Because the widgets are
 * shared, several tests make fills in succession to see what the next one replaces and what it
 * leaves standing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/screens/AchievementPrize.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "tests/support/EngineTest.h"

namespace {

// A component that is also a prize, so it can sit on a game object and be handed to the popup. It
// counts claims instead of paying out.
class Achievement : public engine::Component, public AchievementPrize {
 public:
  int taken = 0;
  int prize() const override { return 200; }
  void TakePrize() override { ++taken; }
};

engine::Text& TextUnder(engine::Transform& parent, const char* name) {
  return engine::RectTransform::Create(name, &parent).gameObject().AddComponent<engine::Text>();
}

class ClaimPopUpTest : public testing_support::EngineTest {
 protected:
  ClaimPopUpTest() {
    engine::RectTransform& root = engine::RectTransform::Create("ClaimPopUp");
    engine::Transform& t = root.transform();
    engine::BuildScope scope;
    scene_ = &root.gameObject().AddComponent<UIScene>();
    scene_->isPopUp = true;
    popup_ = &root.gameObject().AddComponent<ClaimPopUp_DataLoad>();
    popup_->banner = &TextUnder(t, "banner");
    popup_->coinText = &TextUnder(t, "amount");
    popup_->icon =
        &engine::RectTransform::Create("icon", &t).gameObject().AddComponent<engine::Image>();
    popup_->claimedButton =
        &engine::RectTransform::Create("claim", &t).gameObject().AddComponent<AnimatedButton>();
    popup_->tutorialPrize1 = &engine::RectTransform::Create("prize1", &t).gameObject();
    popup_->tutorialPrize2 = &engine::RectTransform::Create("prize2", &t).gameObject();
    popup_->coinSprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 10, 10});
    popup_->energySprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 20, 30});
    popups_ = &engine::GameObject::Create("PopUpEvent")->AddComponent<PopUpEvent>();
  }

  void Claim() { popup_->claimedButton->Press(); }
  // Runs a full second of frames after each click, so that opening is over before closing starts
  // and the close is over before the caller checks.
  void OpenAndClose() {
    popups_->OnOpenClick(*scene_);
    Frames(60);
    popups_->OnExitClick(*scene_);
    Frames(60);
  }

  UIScene* scene_ = nullptr;
  ClaimPopUp_DataLoad* popup_ = nullptr;
  PopUpEvent* popups_ = nullptr;
};

TEST_F(ClaimPopUpTest, ACoinFillShowsTheAmountAndTheClaimRunsOnlyItsAction) {
  std::vector<std::string> ran;
  // Subscribed before the fill to show that a fill replaces earlier listeners: the claim then runs
  // "a" alone.
  popup_->claimedButton->onClick().Subscribe([&] { ran.push_back("old"); });
  popup_->LoadCoinBonus("Watch Video Reward", 500, [&] { ran.push_back("a"); });
  EXPECT_EQ(popup_->banner->text, "Watch Video Reward");
  EXPECT_EQ(popup_->coinText->text, "+500");
  EXPECT_EQ(popup_->icon->sprite, popup_->coinSprite);
  EXPECT_FALSE(popup_->tutorialPrize1->activeSelf());
  Claim();
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}

TEST_F(ClaimPopUpTest, EachFillChangesOnlyItsParts) {
  Achievement& achievement = engine::GameObject::Create("row")->AddComponent<Achievement>();
  popup_->AchievementLoad(achievement);
  EXPECT_EQ(popup_->banner->text, "Achievement Completed");
  // An achievement shows its prize bare, as 200, while coin and energy fills put a plus sign in
  // front.
  EXPECT_EQ(popup_->coinText->text, "200");
  Claim();
  EXPECT_EQ(achievement.taken, 1);

  popup_->BonusEnergyLoad("Energy", 2, nullptr);
  EXPECT_EQ(popup_->coinText->text, "+2");
  EXPECT_EQ(popup_->icon->sprite, popup_->energySprite);

  popup_->Tutorial1PrizeLoad(nullptr);
  EXPECT_EQ(popup_->banner->text, "Tutorial Reward!");
  // Tutorial prizes use their own object instead of the amount text, so the amount is hidden; the
  // kit fill below has to show it again.
  EXPECT_FALSE(popup_->coinText->gameObject().activeSelf());
  EXPECT_TRUE(popup_->tutorialPrize1->activeSelf());

  // A kit fill after a tutorial fill keeps the tutorial prize on show.
  popup_->KitItemLoad("Lucky Wheel", "Bomb", popup_->coinSprite);
  // The call passes no amount; the 3 comes from the popup.
  EXPECT_EQ(popup_->coinText->text, "+3 Bomb");
  EXPECT_TRUE(popup_->coinText->gameObject().activeSelf());
  EXPECT_TRUE(popup_->tutorialPrize1->activeSelf());
  Claim();
  EXPECT_EQ(achievement.taken, 1) << "a kit fill leaves the claim without a listener";
}

TEST_F(ClaimPopUpTest, ATutorialPrizeCallbackRunsOnceOnTheNextClose) {
  int prizes = 0;
  // Filling only stores the callback. Closing the popup runs it, without the claim button being
  // pressed.
  popup_->Tutorial2PrizeLoad([&] { ++prizes; });
  EXPECT_TRUE(popup_->tutorialPrize2->activeSelf());
  EXPECT_EQ(prizes, 0);
  OpenAndClose();
  EXPECT_EQ(prizes, 1);
  // The second close follows a fill with no callback, so a count still at 1 shows that the first
  // callback was dropped after use.
  popup_->LoadCoinBonus("Free coins", 100, nullptr);
  OpenAndClose();
  EXPECT_EQ(prizes, 1);
}

TEST_F(ClaimPopUpTest, TheFirstPopupStaysRegistered) {
  EXPECT_EQ(ClaimPopUp_DataLoad::instance(), popup_);
  engine::GameObject::Create("other")->AddComponent<ClaimPopUp_DataLoad>();
  EXPECT_EQ(ClaimPopUp_DataLoad::instance(), popup_);
}

}  // namespace
