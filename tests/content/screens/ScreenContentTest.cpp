/*
 * Builds the shared screens in code and drives them frame by frame without the real scenes behind
 * them. The traveling canvas is followed through a scene load and a toast, the sound service is
 * asked for its clips, and the reward popup and hub bars are opened and closed through their event
 * objects. Since the transitions take time, the tests step a number of frames between an action
 * and its check.
 */
#include <gtest/gtest.h>

#include "content/screens/AudioManagerBuilder.h"
#include "content/screens/HubBars.h"
#include "content/screens/RewardPopup.h"
#include "content/screens/TravelingCanvasBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/widgets/CoinPane.h"
#include "tests/support/EngineTest.h"

namespace {

class ScreenContentTest : public testing_support::EngineTest {
 protected:
  // Boot and menu get empty builders, so a load by name finds its scene and the tests see only
  // what they build themselves.
  ScreenContentTest() {
    engine::RenderSystem::Ensure().SetScreenSize({540, 960});
    for (const char* name : {"Boot", "menu"})
      engine::SceneManager::AddToBuildList(name, [](engine::Scene&) {});
  }

  engine::Transform& SceneCanvas() {
    engine::RectTransform& canvas = engine::RectTransform::Create("Canvas");
    canvas.gameObject().AddComponent<engine::Canvas>();
    canvas.gameObject().AddComponent<engine::CanvasScaler>();
    return canvas.transform();
  }
};

TEST_F(ScreenContentTest, ThePersistentCanvasSwitchesScenesAndShowsToasts) {
  // Set before the canvas is built, so the loader can pick up the event and show the chrismas
  // cover instead of space.
  engine::PlayerPrefs::SetString("isChrismasEvent", "True");
  CoinPane& pane = BuildTravelingCanvas();
  Frames(1);
  ASSERT_EQ(CoinPane::instance(), &pane);
  ASSERT_TRUE(pane.coinText);
  LoadUIAsync* loader = LoadUIAsync::instance();
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->isChristmasEvent);
  EXPECT_FALSE(loader->space->activeSelf());
  loader->LoadMenu();
  EXPECT_TRUE(loader->chrismas->activeSelf());
  // Stops as soon as loading ends and gives up after 120 frames; a load that hangs then fails the
  // scene name check instead of blocking the test.
  for (int i = 0; i < 120 && loader->loading(); ++i) Frames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "menu");
  EXPECT_FALSE(loader->chrismas->activeSelf());
  EXPECT_TRUE(pane.gameObject().activeInHierarchy()) << "the canvas survives the load";

  NoticePanel& notices = NoticePanel::Instance();
  EXPECT_FALSE(notices.gameObject().activeSelf());
  notices.Show("No ads available");
  Frames(30);
  EXPECT_TRUE(notices.gameObject().activeSelf());
  notices.OpenPane();
  Frames(70);
  ASSERT_TRUE(notices.Pane);
  EXPECT_TRUE(notices.Pane->activeSelf());
}

TEST_F(ScreenContentTest, TheSoundServiceHasEveryClip) {
  AudioManager& audio = BuildAudioManager();
  for (const char* name :
       {"homeBG", "btn_Click", "winNewRecord", "winBase", "loseBase", "openMap", "addCoin",
        "countDown", "startFall", "unlockItem", "getReward", "scream"})
    EXPECT_NE(audio.ClipNamed(name), nullptr) << name;
  audio.ChangeVolumeBG(0.6f);
  EXPECT_TRUE(audio.bgSource->isPlaying());
  EXPECT_TRUE(audio.bgSource->loop());
}

TEST_F(ScreenContentTest, TheRewardPopupsClaimRunsItsActionOnceAndBothButtonsCloseIt) {
  // One opening of the popup: the button to press, how often, and how many times the claim action
  // should run.
  struct Case {
    const char* press;
    int presses;
    int claims;
  };
  UIScene& popup = BuildRewardPopup(SceneCanvas());
  Frames(1);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  ClaimPopUp_DataLoad* fill = ClaimPopUp_DataLoad::instance();
  ASSERT_NE(fill, nullptr);
  int closed = 0;
  popup.closedEvent.Subscribe([&] { ++closed; });
  // The order matters: three presses claim once, closing claims nothing, and the last claim shows
  // that the once-only rule starts afresh with each opening.
  for (const Case c : {Case{"Claim", 3, 1}, Case{"Close", 1, 0}, Case{"Claim", 1, 1}}) {
    int claimed = 0;
    // The subscription lasts for the whole test, so closed keeps growing (1, 2, 3) and each pass
    // checks its own increase.
    const int closedBefore = closed;
    // Filled before opening, since the action and amount belong to one opening. The action refers
    // to this pass's claimed, so it must not run after the pass ends.
    fill->LoadCoinBonus("Free coins", 250, [&] { ++claimed; });
    PopUpEvent::Instance().OnOpenClick(popup);
    Frames(60);
    ASSERT_TRUE(popup.gameObject().activeSelf()) << c.press;
    EXPECT_EQ(fill->coinText->text, "+250");
    AnimatedButton* button =
        std::string(c.press) == "Claim" ? fill->claimedButton.get() : popup.backButton.get();
    // A frame between presses makes the repeats land while the popup is already closing.
    for (int i = 0; i < c.presses; ++i) {
      button->Press();
      Frames(1);
    }
    Frames(60);
    EXPECT_EQ(claimed, c.claims) << c.press;
    EXPECT_EQ(closed, closedBefore + 1) << c.press;
    EXPECT_FALSE(popup.gameObject().activeSelf()) << c.press;
  }
}

TEST_F(ScreenContentTest, TheHubBarsSlideAwayForAFullScreen) {
  engine::Transform& canvas = SceneCanvas();
  UISceneEvent& events = BuildHubBars(canvas);
  UIScene& screen = BuildRewardPopup(canvas);  // any panel serves as a full screen here
  Frames(1);
  EXPECT_EQ(events.rightArea->anchoredPosition().x, 0.0f);
  events.OnOpenClick(screen);
  Frames(40);
  // The areas leave in opposite directions, right to positive x and left to negative x, each by
  // more than 300.
  EXPECT_GT(events.rightArea->anchoredPosition().x, 300.0f);
  EXPECT_LT(events.leftArea->anchoredPosition().x, -300.0f);
  events.OnExitClick(screen);
  Frames(60);
  EXPECT_FLOAT_EQ(events.rightArea->anchoredPosition().x, 0.0f);
}

}  // namespace
