/*
 * Checks which notice dots light up for the coins the player holds, and when the rate popup comes,
 * pays and asks for a review. Both fixtures open the menu in their constructor; the tests then
 * change coins, owned items or play counts in the store and read the outcome from dot scales,
 * coins and counters. Dots react to ShowPathToItem and to coin changes, so a test has to cause one
 * of these after it creates a dot or unlocks an item. The key parsing test needs no menu and
 * stands apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopReview.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/run/RunBookkeeping.h"
#include "gameplay/run/RunHooks.h"
#include "menus/notices/DotNoticeItem.h"
#include "menus/notices/NoticeItemController.h"
#include "menus/rate/RatePanel.h"
#include "services/VelmoBridge.h"
#include "tests/support/game/MenuTest.h"

namespace {

using engine::PlayerPrefs;
using Kind = DotNoticeItem::ItemType;

ItemTemplate Item(SHOP_TYPE kind, int id, int price) {
  ItemTemplate item;
  item.kind = kind;
  item.id = id;
  item.price = price;
  return item;
}

class NoticesTest : public MenuTest {
 protected:
  NoticesTest() {
    OpenMenu();
    // Doll 2 for 400 and doll 5 for 0 (reward-only: the daily reward gives it); vehicle 1 for 900;
    // prop 2 owned; level 5 for 600.
    catalogue().dollPoolPrefab = {Item(SHOP_TYPE::DOLL, 2, 400), Item(SHOP_TYPE::DOLL, 5, 0)};
    catalogue().vehiclePoolPrefab = {Item(SHOP_TYPE::VEHICLE, 1, 900)};
    catalogue().propPoolPrefab = {Item(SHOP_TYPE::PROP, 2, 100)};
    catalogue().levelList = {TestLevel(5, 600)};
    store().unlockItem("PROP2");
  }

  // SetUpItemString comes first so that the refresh works on the catalogue set in the constructor,
  // which was filled only after the menu had opened.
  NoticeItemController& Notices() {
    NoticeItemController& notices = NoticeItemController::Instance();
    notices.SetUpItemString();
    notices.ShowPathToItem();
    return notices;
  }
  // The kinds are set after AddComponent has returned, so a new dot needs a later refresh before
  // its state means anything.
  DotNoticeItem& Dot(std::vector<Kind> kinds) {
    auto& dot = engine::GameObject::Create("Dot")->AddComponent<DotNoticeItem>();
    dot.items = std::move(kinds);
    return dot;
  }
  // Visibility is read from the scale, not from the active flag: x of exactly 1 is shown, any
  // other value counts as hidden.
  static bool Shown(const DotNoticeItem& dot) { return dot.transform().localScale().x == 1.0f; }
};

TEST_F(NoticesTest, DotsShowTheKindsThePlayerCanBuyNow) {
  // With 500 coins only doll 2 (400) qualifies: vehicle 1 (900) and level 5 (600) cost too much,
  // prop 2 (100) is owned and doll 5 has price 0.
  store().SetCoin(500);
  NoticeItemController& notices = Notices();
  DotNoticeItem& dolls = Dot({Kind::DOLL});
  DotNoticeItem& shop = Dot({Kind::VEHICLE, Kind::PROP});
  DotNoticeItem& levels = Dot({Kind::LEVEL});
  DotNoticeItem& all = Dot({Kind::DOLL, Kind::VEHICLE, Kind::PROP, Kind::LEVEL});
  // Notices() refreshed before these four dots existed, so they need a refresh of their own.
  notices.ShowPathToItem();
  EXPECT_EQ(notices.itemStringsCanBuy(), std::vector<std::string>{"DOLL2"});
  EXPECT_TRUE(Shown(dolls));
  EXPECT_FALSE(Shown(shop));
  EXPECT_FALSE(Shown(levels));
  EXPECT_TRUE(Shown(all));
  // Buying the doll: every coin change refreshes the dots.
  store().unlockItem("DOLL2");
  // The unlock has to come before this call, because the refresh happens on the coin change. 100
  // is what is left of 500 after paying 400.
  store().SetCoin(100);
  EXPECT_FALSE(notices.canBuyDoll);
  for (const DotNoticeItem* dot : {&dolls, &shop, &levels, &all}) EXPECT_FALSE(Shown(*dot));
  // 700 covers level 5 (600) but not vehicle 1 (900).
  store().SetCoin(700);
  EXPECT_TRUE(Shown(levels));
  EXPECT_FALSE(Shown(dolls)) << "the reward-only doll never lights a dot";
}

TEST_F(NoticesTest, DotsLeaveTheControllerWhenDestroyed) {
  NoticeItemController& notices = Notices();
  // Compared as a difference, so dots that the menu itself may hold do not upset the count.
  const std::size_t before = notices.dots.size();
  DotNoticeItem& dot = Dot({Kind::DOLL});
  ASSERT_EQ(notices.dots.size(), before + 1);
  engine::Object::Destroy(&dot.gameObject());
  // Destruction is completed by the frame, so the count is read only after it.
  Frames(1, 0.02f);
  EXPECT_EQ(notices.dots.size(), before);
  store().SetCoin(5000);  // a refresh finds no dead dot
}

// Digits are joined across letters, so "VEHICLE1x2" gives 12. A key without digits gives 0, the
// same as "LEVEL0", and a number too large for an int stops at 2147483647.
TEST(NoticeKeyTest, AllTheDigitsOfAKeyFormOneNumber) {
  struct Case {
    const char* key;
    int number;
  };
  for (const Case c : {Case{"DOLL12", 12}, Case{"LEVEL0", 0}, Case{"PROP", 0},
                       Case{"VEHICLE1x2", 12}, Case{"DOLL99999999999", 2147483647}})
    EXPECT_EQ(NoticeItemController::KeyNumber(c.key), c.number) << c.key;
}

class RatePopupTest : public MenuTest {
 protected:
  RatePopupTest() {
    OpenMenu();
    rate_ = &engine::GameObject::Create("RatePanel")->AddComponent<RatePanel>();
    rate_->canDestroyOnLoad = true;
    Frames(1, 0.02f);
  }
  RatePanel& rate() const { return *rate_; }
  int reviews() const {
    // The cast is to a reference, so a platform with another review class throws std::bad_cast
    // instead of returning a wrong count.
    return dynamic_cast<engine::DesktopReview&>(engine::Platform::review()).requests();
  }
  RatePanel* rate_ = nullptr;
};

TEST_F(RatePopupTest, ThePopupComesAtTheThirdSeventhAndEleventhLaunchUntilRated) {
  int shown = 0;
  RunHooks::showRatePanel().Subscribe(rate(), [&shown] { ++shown; });
  struct Case {
    int single, versus, canShowRate;
    bool due;
  };
  // The sum of both counts decides: 1+2 is due as 3 and 5+2 as 7, while 4 and 6 are not. A
  // canShowRate of 1 suppresses the popup even at 3.
  const Case cases[] = {{2, 0, 0, false}, {3, 0, 0, true},  {1, 2, 0, true},  {4, 0, 0, false},
                        {5, 2, 0, true},  {11, 0, 0, true}, {3, 0, 1, false}, {6, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.single) + "+" + std::to_string(c.versus));
    store().SetAmountPlay(c.single);
    store().SetAmountPlayOnline(c.versus);
    store().SetCanShowRate(c.canShowRate);
    shown = 0;
    RunBookkeeping::CheckShowRate();
    EXPECT_EQ(shown, c.due ? 1 : 0);
  }
}

TEST_F(RatePopupTest, RatingPaysOnceAndAsksForAReviewOnlyForFourOrFiveStars) {
  struct Case {
    int stars;
    bool coinRate;
    int coins;
    int reviews;
  };
  for (const Case c : {Case{3, true, 1000, 0}, Case{3, false, 0, 0}, Case{5, true, 1000, 1},
                       Case{4, false, 0, 1}}) {
    SCOPED_TRACE(c.stars);
    store().SetCoin(0);
    // Puts back the unrated state, since the case before left CanShowRate at 1.
    store().SetCanShowRate(0);
    VelmoBridge::instance()->SetGetCoinRate(c.coinRate);
    // Review requests and analytics events add up over the cases ("rate_3" is logged by two of
    // them), so both are checked as differences.
    const int reviewsBefore = reviews();
    const int logged = analytics().Count("rate_" + std::to_string(c.stars));
    rate().Show();
    rate().PressedStarBtn(c.stars);
    rate().PressedRateBtn();
    rate().PressedRateBtn();  // a double tap
    Frames(2, 0.02f);
    EXPECT_EQ(store().CanShowRate(), 1);
    EXPECT_EQ(store().Coin(), c.coins);
    EXPECT_EQ(reviews() - reviewsBefore, c.reviews);
    EXPECT_EQ(analytics().Count("rate_" + std::to_string(c.stars)), logged + 1);
    // 40 frames of 0.02 make 0.8 seconds, time for the panel to finish closing.
    Frames(40, 0.02f);
    EXPECT_FALSE(rate().gameObject().activeSelf());
  }
  // Shown again after rating, the reward is not paid twice.
  VelmoBridge::instance()->SetGetCoinRate(true);
  // CanShowRate is not reset this time and is still 1 from the last case, so the press pays
  // nothing although the coin flag is on.
  store().SetCoin(0);
  rate().Show();
  rate().PressedRateBtn();
  EXPECT_EQ(store().Coin(), 0);
}

TEST_F(RatePopupTest, DecliningLeavesThePopupForALaterRun) {
  rate().Show();
  rate().PressedNoBtn();
  rate().PressedRateBtn();  // the popup took its one answer
  // Still 0, so CheckShowRate can bring the popup back at a later due count.
  EXPECT_EQ(store().CanShowRate(), 0);
  EXPECT_EQ(analytics().Count("rate_5"), 0);
}

}  // namespace
