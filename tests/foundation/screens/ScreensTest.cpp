/*
 * Drives full screens and popups through opening and closing, and checks where the bars and the
 * screens' own elements end up. The fixture builds one UISceneEvent with its bars and one
 * PopUpEvent; Screen() makes started scenes that a test hands to either of them. Full screens
 * share baseStackCount and the bars, so the tests interleave openings, closings and waits, while
 * popups leave that count alone. The time scale is 0 unless a test sets it, and time passes just
 * by running frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/screens/UISceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr float kOut = 400.0f;
constexpr float kWait = 0.5f;

class ScreensTest : public testing_support::EngineTest {
 protected:
  ScreensTest() {
    engine::Time::SetTimeScale(0.0f);  // a paused run: every animation is on real time
    engine::GameObject* hub = engine::GameObject::Create("UISceneEvent");
    events_ = &hub->AddComponent<UISceneEvent>();
    events_->rightArea = &engine::RectTransform::Create("right", &hub->transform());
    events_->leftArea = &engine::RectTransform::Create("left", &hub->transform());
    events_->belowArea = &engine::RectTransform::Create("below", &hub->transform());
    for (int i = 0; i < 3; ++i)
      events_->middleButtons.push_back(
          &engine::GameObject::Create("button", &hub->transform())->transform());
    events_->outPos = kOut;
    events_->menuWaitTime = kWait;
    events_->duration = 0.2f;
    events_->wipeDuraton = 0.2f;
    events_->popDuration = 0.2f;
    popups_ = &engine::GameObject::Create("PopUpEvent")->AddComponent<PopUpEvent>();
    popups_->popUpDuration = 0.2f;
  }

  // A panel with `wiped` sliding elements (home (1000, 0)) and two popped elements.
  UIScene& Screen(int wiped, bool popup = false) {
    engine::RectTransform& root = engine::RectTransform::Create("screen");
    UIScene& scene = root.gameObject().AddComponent<UIScene>();
    scene.isPopUp = popup;
    for (int i = 0; i < wiped; ++i) {
      scene.wipedList.push_back(&engine::RectTransform::Create("wiped", &root.transform()));
      // wipedPosList runs parallel to wipedList: entry i is the home that element i returns to on
      // closing, so both lists must grow together.
      scene.wipedPosList.push_back({1000.0f, 0.0f});
    }
    for (int i = 0; i < 2; ++i)
      scene.poppedList.push_back(
          &engine::GameObject::Create("popped", &root.transform())->transform());
    // Called by hand once the flag and the lists are filled, so the scene can be opened without a
    // frame having passed.
    scene.OnStart();
    return scene;
  }

  // The cast truncates and the extra frame covers the remainder, so at least the requested time
  // runs: 0.5 gives 30 + 1 = 31 frames.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }

  // Exact comparisons: the tweens must finish on their targets, not near them. While the bars
  // travel both BarsOut() and BarsHome() are false, so !BarsOut() does not mean home.
  bool BarsOut() const {
    return events_->rightArea->anchoredPosition().x == kOut &&
           events_->leftArea->anchoredPosition().x == -kOut &&
           events_->belowArea->anchoredPosition().y == -kOut &&
           events_->middleButtons.back()->localScale() == glm::vec3(0.0f);
  }
  bool BarsHome() const {
    return events_->rightArea->anchoredPosition().x == 0.0f &&
           events_->leftArea->anchoredPosition().x == 0.0f &&
           events_->belowArea->anchoredPosition().y == 0.0f &&
           events_->middleButtons.front()->localScale() == glm::vec3(1.0f);
  }

  UISceneEvent* events_ = nullptr;
  PopUpEvent* popups_ = nullptr;
};

TEST_F(ScreensTest, BarsLeaveWithTheFirstScreenAndComeBackAfterTheLast) {
  UIScene& first = Screen(2);
  UIScene& second = Screen(1);
  events_->OnOpenClick(first);
  Seconds(1.0f);
  EXPECT_TRUE(BarsOut());
  EXPECT_TRUE(first.gameObject().activeSelf());
  EXPECT_EQ(first.wipedList[0]->anchoredPosition(), glm::vec2(0.0f));
  EXPECT_EQ(first.poppedList[1]->localScale(), glm::vec3(1.0f));

  // No frame runs between these two calls, so the second screen closes with its opening barely
  // begun. The count goes 1, 2, 1 and the bars stay out for the first screen.
  events_->OnOpenClick(second);
  events_->OnExitClick(second);
  Seconds(0.5f);
  EXPECT_EQ(events_->baseStackCount, 1);
  EXPECT_TRUE(BarsOut());
  EXPECT_FALSE(second.gameObject().activeSelf());

  events_->OnExitClick(first);
  // 25 frames, about 0.42 s, still inside the 0.5 s wait. The next 31 bring the total to about
  // 0.93 s, past the wait and the 0.2 s move together.
  Seconds(kWait - 0.1f);
  EXPECT_TRUE(BarsOut()) << "the bars wait menuWaitTime of real time";
  Seconds(0.5f);
  EXPECT_TRUE(BarsHome());
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_EQ(first.wipedList[1]->anchoredPosition(), glm::vec2(1000.0f, 0.0f));
  EXPECT_EQ(first.poppedList[0]->localScale(), glm::vec3(0.0f));
}

TEST_F(ScreensTest, AScreenWithoutWipedElementsBringsTheBarsBackAtOnce) {
  events_->easeOn = engine::AnimationCurve();  // unset content still moves the bars
  UIScene& screen = Screen(0);
  events_->OnOpenClick(screen);
  Seconds(0.3f);
  events_->OnExitClick(screen);
  // Checked before another frame runs: with nothing to slide out, OnExitClick() itself deactivates
  // the screen.
  EXPECT_FALSE(screen.gameObject().activeSelf());
  // 19 frames are about 0.32 s, enough for the 0.2 s move but less than kWait, so bars that waited
  // first would fail here.
  Seconds(0.3f);
  EXPECT_TRUE(BarsHome());
}

TEST_F(ScreensTest, AScreenOpenedDuringTheWaitKeepsTheBarsAway) {
  UIScene& first = Screen(1);
  UIScene& next = Screen(1);
  events_->OnOpenClick(first);
  Seconds(0.3f);
  events_->OnExitClick(first);
  Seconds(kWait / 2);
  // About 0.27 s into the wait the count rises from 0 to 1 again. The run that follows outlasts
  // the rest of the wait, so a return still pending from the first close would show.
  events_->OnOpenClick(next);
  Seconds(kWait + 0.5f);
  EXPECT_TRUE(BarsOut());
  EXPECT_EQ(events_->baseStackCount, 1);
}

TEST_F(ScreensTest, OpeningWhileTheBarsComeBackSendsThemAwayAgain) {
  UIScene& screen = Screen(0);
  events_->OnOpenClick(screen);
  Seconds(0.3f);
  events_->OnExitClick(screen);
  Frames(3);  // the bars are on their way home
  // Three frames are 0.05 s of a 0.2 s move, so the return tweens are still live and must not
  // fight the outward ones.
  events_->OnOpenClick(screen);
  Seconds(0.5f);
  EXPECT_TRUE(BarsOut());
}

TEST_F(ScreensTest, APopupRaisesItsClosedEventOnceAfterItsScaleOut) {
  UIScene& popup = Screen(1, true);
  int closed = 0;
  popup.closedEvent.Subscribe([&] { ++closed; });
  popups_->OnOpenClick(popup);
  Seconds(0.8f);
  EXPECT_EQ(popup.transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(popup.wipedList[0]->anchoredPosition(), glm::vec2(0.0f));
  EXPECT_EQ(events_->baseStackCount, 0);

  popups_->OnExitClick(popup);
  // The popped elements drop to 0 within the call, while the popup stays active to scale out. Its
  // event is due when that ends, so three frames (0.05 s) see none.
  EXPECT_EQ(popup.poppedList[0]->localScale(), glm::vec3(0.0f));
  Frames(3);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(popup.gameObject().activeSelf());
  Seconds(0.5f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popup.gameObject().activeSelf());

  // A full screen's close raises nothing.
  UIScene& screen = Screen(1);
  screen.closedEvent.Subscribe([&] { ++closed; });
  events_->OnOpenClick(screen);
  events_->OnExitClick(screen);
  Seconds(1.0f);
  EXPECT_EQ(closed, 1);
}

TEST_F(ScreensTest, APopupWithAMaskAndTwoChildrenAnimatesOnlyChild1) {
  struct Case {
    const char* name;
    bool mask;
    int children;
    bool animatesChild;
  };
  // The mask and the child count decide together. The mask sits on child 0, so child 1 is the
  // content that grows while the root already stands at 1; in the other cases the root grows and
  // child 1 keeps its scale.
  const Case cases[] = {{"mask and two children", true, 2, true},
                        {"no mask", false, 2, false},
                        {"mask and three children", true, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RectTransform& root = engine::RectTransform::Create("popup");
    UIScene& popup = root.gameObject().AddComponent<UIScene>();
    popup.isPopUp = true;
    for (int i = 0; i < c.children; ++i) {
      engine::RectTransform& child = engine::RectTransform::Create("child", &root.transform());
      if (i == 0 && c.mask) popup.bgMask = &child.gameObject().AddComponent<engine::Image>();
    }
    popup.OnStart();
    popups_->OnOpenClick(popup);
    Frames(2);
    engine::Transform& content = *root.transform().GetChild(1);
    if (c.animatesChild) {
      EXPECT_EQ(root.transform().localScale(), glm::vec3(1.0f));
      EXPECT_LT(content.localScale().x, 1.0f);
    } else {
      EXPECT_LT(root.transform().localScale().x, 1.0f);
      EXPECT_EQ(content.localScale(), glm::vec3(1.0f));
    }
    Seconds(0.5f);
    EXPECT_EQ((c.animatesChild ? content : root.transform()).localScale(), glm::vec3(1.0f));
  }
}

TEST_F(ScreensTest, ClosingAPopupOverTheInventoryShowsTheTryOnDollAgainAfterAMoment) {
  engine::Time::SetTimeScale(1.0f);  // the moment is game time
  popups_->Inventory = engine::GameObject::Create("Inventory");
  int shown = 0;
  ScreenHooks::inventoryPopupClosed().Subscribe(*popups_, [&] { ++shown; });
  for (const bool inventoryShown : {true, false}) {
    SCOPED_TRACE(inventoryShown ? "inventory shown" : "inventory hidden");
    shown = 0;
    popups_->Inventory->SetActive(inventoryShown);
    UIScene& popup = Screen(0, true);
    popups_->OnOpenClick(popup);
    Seconds(0.5f);
    popups_->OnExitClickInventory(popup);
    Frames(8);  // 0.13 s
    EXPECT_EQ(shown, 0);
    // Twelve frames in total are 0.2 s, so the event has to come between 0.13 s and 0.2 s after
    // the close, and just when the inventory is active.
    Frames(4);
    EXPECT_EQ(shown, inventoryShown ? 1 : 0);
    Seconds(0.5f);
    EXPECT_FALSE(popup.gameObject().activeSelf());
  }
}

TEST_F(ScreensTest, TheManagerRestsEveryScreenAndShowsTheFirst) {
  engine::GameObject* object = engine::GameObject::Create("UISceneManager");
  auto& manager = object->AddComponent<UISceneManager>();
  UIScene& hud = Screen(1);
  UIScene& popup = Screen(1, true);
  // Both screens start shown and the popup's element sits off its home (1000, 0), so the manager's
  // first frame has something to correct.
  hud.gameObject().SetActive(true);
  popup.gameObject().SetActive(true);
  popup.wipedList[0]->SetAnchoredPosition({0.0f, 0.0f});
  manager.scenes = {&hud, &popup};
  Frames(1);
  EXPECT_TRUE(hud.gameObject().activeSelf());
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.transform().localScale(), glm::vec3(0.0f));
  EXPECT_EQ(popup.wipedList[0]->anchoredPosition(), glm::vec2(1000.0f, 0.0f));
  EXPECT_EQ(UISceneManager::Instance(), &manager);

  // Option reaches the popup, second in manager.scenes; Claim is 6, and the list holds two.
  popups_->OnOpenClick(Ingame_UIScene::Option);
  EXPECT_TRUE(popup.gameObject().activeSelf());
  popups_->OnOpenClick(Ingame_UIScene::Claim);  // no such entry: logged, nothing opens
  EXPECT_TRUE(log_.Contains("no screen 6"));
}

}  // namespace
