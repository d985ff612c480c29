#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/kits/Bomb.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameTimeManager.h"
#include "gameplay/showcase/SlowTimeOnHit.h"
#include "gameplay/showcase/TumbraVisualMenu.h"
#include "tests/support/game/MenuTest.h"

namespace {

// The title showcase as the menu scene builds it: no run controller and no run time manager.
class TitleShowcaseTest : public MenuTest {
 protected:
  TumbraVisualMenu& showcase() const { return *TumbraVisualMenu::Instance; }
  SlowTimeOnHit& director() const {
    return *engine::GameObject::Find("SlowTimeOnHit")->GetComponent<SlowTimeOnHit>();
  }
  float LogoAlpha() const {
    return director().GameName->gameObject().GetComponent<engine::SpriteRenderer>()->color.a;
  }
};

TEST_F(TitleShowcaseTest, TheDollLaunchesTheBombsBlowAtFiveSecondsThenTheLogoAndTheClearUp) {
  OpenMenu();
  ASSERT_TRUE(TumbraVisualMenu::Instance);
  EXPECT_EQ(GameController::instance(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("GameTimeManager"), nullptr);
  ASSERT_TRUE(showcase().doll_1);
  EXPECT_FALSE(showcase().doll_1->allowSound);
  const std::size_t bombCount = showcase().kits.size();
  ASSERT_EQ(bombCount, showcase().bombPos.size());
  ASSERT_GT(bombCount, 0u);
  std::vector<engine::Ref<Bomb>> bombs = showcase().kits;
  const engine::Ref<Doll> doll = showcase().doll_1;
  const glm::vec3 seated = doll->transformToFollow()->position();
  ASSERT_TRUE(director().slowing);
  EXPECT_FALSE(director().GameName->gameObject().activeSelf());

  Run(1.0f);  // launched 0.2 s after the build
  EXPECT_GT(glm::length(doll->transformToFollow()->position() - seated), 0.5f);
  Run(3.5f);  // not yet 5 s
  EXPECT_EQ(showcase().kits.size(), bombCount);
  for (const auto& bomb : bombs) EXPECT_TRUE(bomb && !bomb->isBlowUp);
  Run(1.0f);  // past 5 s of game time: every bomb went off, the logo shows
  EXPECT_TRUE(showcase().kits.empty());
  for (const auto& bomb : bombs) EXPECT_TRUE(!bomb || bomb->isBlowUp);
  EXPECT_TRUE(director().GameName->gameObject().activeSelf());
  Run(2.5f);  // the logo's two seconds
  EXPECT_FLOAT_EQ(LogoAlpha(), 1.0f);
  EXPECT_NEAR(director().GameName->localScale().x, SlowTimeOnHit::kLogoScale, 1e-4f);
  EXPECT_TRUE(doll);
  Run(20.0f);  // twenty seconds of real time later the doll is cleared; the logo stays
  EXPECT_FALSE(doll);
  EXPECT_FALSE(director().slowing);
  EXPECT_TRUE(director().GameName->gameObject().activeSelf());
  EXPECT_EQ(GameController::instance(), nullptr);
}

TEST_F(TitleShowcaseTest, WithTheClaimPopupShownTheDollLaunchesButNothingMoreRuns) {
  engine::PlayerPrefs::SetInt("cup", 250);  // the rank-up popup shows when the menu wakes
  OpenMenu();
  ASSERT_TRUE(hub().PopUpRank->activeSelf());
  ASSERT_TRUE(showcase().doll_1);
  const std::size_t bombCount = showcase().kits.size();
  Run(8.0f);
  EXPECT_FALSE(director().slowing);
  EXPECT_EQ(showcase().kits.size(), bombCount);
  EXPECT_FALSE(director().GameName->gameObject().activeSelf());
  EXPECT_TRUE(showcase().doll_1);
}

TEST_F(TitleShowcaseTest, ALogoAlreadyShownStaysAsItIs) {
  OpenMenu();
  engine::Transform& logo = *director().GameName;
  logo.gameObject().SetActive(true);
  const glm::vec3 at = logo.position();
  Run(8.0f);
  EXPECT_TRUE(showcase().kits.empty());  // the bombs went off
  EXPECT_EQ(logo.position(), at);
  EXPECT_EQ(logo.localScale(), glm::vec3(1.0f));
  EXPECT_FLOAT_EQ(LogoAlpha(), 0.0f);
}

TEST_F(TitleShowcaseTest, TheEventsButtonSlidesInAfterFourSecondsThenOnToItsPlace) {
  OpenMenu();
  engine::Transform* events = hub().menuUI->FindDeep("Events");
  ASSERT_NE(events, nullptr);
  auto* rect = events->gameObject().GetComponent<engine::RectTransform>();
  const glm::vec2 start = rect->anchoredPosition();
  Run(3.8f);
  EXPECT_EQ(rect->anchoredPosition(), start);
  Run(1.0f);
  EXPECT_LT(rect->anchoredPosition().x, start.x);  // on its way in
  Run(4.0f);
  EXPECT_NEAR(rect->anchoredPosition().x, -40.0f, 6.0f);  // past the overshoot, at rest
}

}  // namespace
