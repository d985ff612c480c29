/*
 * Checks the energy refill and the rotating missions against a fixed clock. A test writes a stored
 * moment some seconds before now, opens the menu or builds the widget, and then compares the
 * store, the labels and the stamp left behind. The stored state has to be set first, because the
 * elapsed time is credited during that start. Time passes in two ways here: Advance moves the
 * clock, while Run plays frames.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/screens/run/MissionWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/codec/DeviceDateTimeText.h"
#include "menus/daily/EnergyBarUI.h"
#include "menus/daily/MissionProgress.h"
#include "menus/daily/ShopEnergyUI.h"
#include "tests/menus/daily/DailyTest.h"

namespace {

using engine::PlayerPrefs;

class EnergyTest : public DailyTest {
 protected:
  EnergyBarUI& bar() const { return EnergyBarUI::Instance(); }
  // The stored moment `secondsAgo` before now.
  void StampAgo(const char* key, long long secondsAgo) {
    // A negative secondsAgo gives a moment ahead of now, which is how the tests set the clock
    // back.
    const auto moment = LocalDateTime::FromTimePoint(now_ - std::chrono::seconds(secondsAgo));
    PlayerPrefs::SetString(key, FormatDeviceDateTime(moment));
  }
  std::string StampAgoText(long long secondsAgo) const {
    return FormatDeviceDateTime(
        LocalDateTime::FromTimePoint(now_ - std::chrono::seconds(secondsAgo)));
  }
};

TEST_F(EnergyTest, ANewPlayerIsFull) {
  OpenMenu();
  EXPECT_EQ(store().Energy(), 5);
  EXPECT_EQ(bar().energyTxt->text, "5");
  EXPECT_EQ(bar().energyTimeTxt->text, "Full");
  EXPECT_FALSE(bar().addEnergy->activeSelf());
  EXPECT_FALSE(bar().timerRunning());
  ShopEnergyUI::Instance().Init();
  Run(0.5f);
  EXPECT_EQ(ShopEnergyUI::Instance().amountLiveTxt->text, "5");
  EXPECT_FALSE(ShopEnergyUI::Instance().updateTime);
}

TEST_F(EnergyTest, TheRefillAtTheStart) {
  struct Case {
    int energy;
    long long secondsAgo;
    int after;
    const char* timer;
  };
  // A period is 1800 s and energy stops at 5. With 2 points and 2400 s gone, one period is
  // credited, 600 s count towards the next point, and 1200 s remain, shown as "20:00".
  const Case cases[] = {
      {3, 3600, 5, "Full"},                                                       // two periods
      {4, 1799, 4, "00:01"}, {2, 1800 + 600, 3, "20:00"}, {1, 86400, 5, "Full"},  // a day away
      {3, -600, 3, "30:00"},  // the clock set back: nothing credited
  };
  for (const Case& c : cases) {
    store().SetEnergy(c.energy);
    StampAgo(EnergyBarUI::kStampKey, c.secondsAgo);
    OpenMenu();
    EXPECT_EQ(store().Energy(), c.after) << c.energy << " " << c.secondsAgo;
    EXPECT_EQ(bar().energyTimeTxt->text, c.timer) << c.energy << " " << c.secondsAgo;
  }
}

TEST_F(EnergyTest, APointComesEveryPeriodAndARestartNeverCreditsTwice) {
  store().SetEnergy(2);
  // 5390 s hold two whole periods, so 2 becomes 4, and 1790 s are left over, 10 s short of the
  // next point.
  StampAgo(EnergyBarUI::kStampKey, 3600 + 1790);
  OpenMenu();
  EXPECT_EQ(store().Energy(), 4);
  // Keeping the 1790 s in the stamp saves the partial wait and leaves the reload below no whole
  // period to credit again.
  EXPECT_EQ(Stored(EnergyBarUI::kStampKey), StampAgoText(1790));  // moved on by two periods
  ReloadMenu();
  EXPECT_EQ(store().Energy(), 4);
  EXPECT_EQ(bar().energyTimeTxt->text, "00:10");
  ShopEnergyUI::Instance().Init();
  Run(1.0f);
  EXPECT_TRUE(ShopEnergyUI::Instance().updateTime);
  EXPECT_EQ(ShopEnergyUI::Instance().timeTxt->text, bar().energyTimeTxt->text);
  // Run leaves now_ alone, so the clock is moved by the same 11 s to keep both in step past the 10
  // s still to wait.
  Advance(11);
  Run(11.0f);
  EXPECT_EQ(store().Energy(), 5);
  EXPECT_EQ(bar().energyTimeTxt->text, "Full");
  // Reaching 5 stamps the present moment; moving the old stamp on by one more period would leave
  // it 1 s behind.
  EXPECT_EQ(Stored(EnergyBarUI::kStampKey), StampAgoText(0));
  EXPECT_FALSE(bar().timerRunning());
  Run(0.6f);
  EXPECT_FALSE(ShopEnergyUI::Instance().updateTime);  // the popup closed itself
  EXPECT_FALSE(ShopEnergyUI::Instance().popup->gameObject().activeSelf());
}

// Three missions of one step each.
constexpr const char* kMissions = R"({"missions": [
    {"eTypeTaskMissionProgress": 0, "dataMissions": [{"amountTask": 10, "bonusMissions": [
        {"eTypeBonusMissionProgress": 0, "amountBonus": 500}]}]},
    {"eTypeTaskMissionProgress": 1, "dataMissions": [{"amountTask": 20, "bonusMissions": [
        {"eTypeBonusMissionProgress": 2, "amountBonus": 3}]}]},
    {"eTypeTaskMissionProgress": 2, "dataMissions": [{"amountTask": 30, "bonusMissions": [
        {"eTypeBonusMissionProgress": 0, "amountBonus": 1},
        {"eTypeBonusMissionProgress": 3, "amountBonus": 1}]}]}]})";

class MissionTest : public EnergyTest {
 protected:
  // The table is registered before a test builds a widget, and two finished levels are what the
  // widget needs to show itself.
  MissionTest() {
    engine::Resources::Register("SO/ScriptableObjectMission", nlohmann::json::parse(kMissions));
    Finished(2);
  }
  // The widget on a canvas of the active scene, started.
  MissionProgress& Widget() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    MissionProgress& widget = BuildMissionWidget(canvas->transform());
    Frames(1, 0.02f);
    return widget;
  }
};

TEST_F(MissionTest, MissionsRotateAfterFourDays) {
  struct Case {
    long long secondsAgo;
    int typeBefore, typeAfter;
    long long left;
  };
  // Four days are 345600 s: one second less keeps the type with 1 s left, the full time moves to
  // the next. Types wrap over the three missions, so 2 goes to 0 and 7 reads as 1.
  const Case cases[] = {
      {345599, 0, 0, 1},     {345600, 0, 1, 345600}, {345600, 2, 0, 345600},
      {-7200, 1, 1, 345600},  // the clock set back: elapsed 0, stamped again
      {0, 7, 1, 345600},      // an index beyond the table wraps
  };
  for (const Case& c : cases) {
    StampAgo(MissionProgress::kStampKey, c.secondsAgo);
    store().SetMissionProgressType(c.typeBefore);
    store().SetMissionProgressIndex(0);
    store().SetMissionProgress(0);
    MissionProgress& widget = Widget();
    EXPECT_EQ(store().MissionProgressType(), c.typeAfter) << c.secondsAgo << " " << c.typeBefore;
    EXPECT_EQ(widget.secondsLeft(), c.left) << c.secondsAgo << " " << c.typeBefore;
    if (c.secondsAgo < 0 || c.left == 345600) {
      EXPECT_EQ(Stored(MissionProgress::kStampKey), StampAgoText(0)) << c.secondsAgo;
    }
    EXPECT_TRUE(widget.ui->activeSelf());
    // Destroying the parent takes the widget with it, so the next row starts from a newly built
    // one that reads the stamp again.
    engine::Object::Destroy(&widget.transform().parent()->gameObject());
    Frames(1, 0.02f);
  }
}

TEST_F(MissionTest, TheWidgetShowsTheStepAndItsBonusAndCountsDown) {
  StampAgo(MissionProgress::kStampKey, 0);
  // Type 2 picks the third mission, with 30 to reach and two bonuses.
  store().SetMissionProgressType(2);
  MissionProgress& widget = Widget();
  EXPECT_EQ(widget.progressTxt->text, "0/30");
  EXPECT_EQ(widget.bonusTxt->text, "x1");  // several bonuses
  EXPECT_EQ(widget.timeCountDownTxt->text, "4d 00:00:00");
  widget.PressedTaskIcon();
  EXPECT_TRUE(widget.noticeObj->activeSelf());
  EXPECT_EQ(widget.taskNoticeObj->text, "Flip Score");
  widget.PressGiftBoxIcon();
  EXPECT_FALSE(widget.taskNoticeObj->gameObject().activeSelf());
  EXPECT_TRUE(widget.taskGiftObj->transform().GetChild(3)->gameObject().activeSelf());
  EXPECT_FALSE(widget.taskGiftObj->transform().GetChild(1)->gameObject().activeSelf());
  Run(2.1f);
  EXPECT_FALSE(widget.noticeObj->activeSelf());
  // Two whole seconds of frames came off 345600 although now_ stood still, so the countdown
  // follows the frames between starts.
  EXPECT_EQ(widget.timeCountDownTxt->text, "3d 23:59:58");
}

TEST_F(MissionTest, TheWidgetWaitsForTheSecondFinishedLevel) {
  // Replaces the 2 set by the constructor, before the widget starts and reads it.
  Finished(1);
  MissionProgress& widget = Widget();
  EXPECT_FALSE(widget.ui->activeSelf());  // as the scene made it
}

}  // namespace
