/*
 * Drives the mission toast and the new-map notice in a level 1 run and checks their text, colour,
 * position and timing. A mission's done flag and the level's play count go straight into
 * PlayerPrefs, then frames are stepped until a slide or hold has passed. A done mission's toast
 * leads on to the notice once it has slid out, so tests of one also read the other. The choice of
 * map and the icon's scale are checked by plain calls on tables of cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerKeys.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/props/Level.h"
#include "gameplay/props/UnlockMission.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/NoticeNewMap.h"
#include "gameplay/screens/PanelMission.h"
#include "gameplay/screens/RunScreenDoors.h"
#include "tests/support/game/RunScreenTest.h"

namespace {

using engine::PlayerPrefs;

// The mission toast and the new-map notice of the run's scene.
class MissionNoticesTest : public RunScreenTest {
 protected:
  void SetUp() override { StartRun(1); }

  PanelMission& toast() const { return *PanelMission::Instance; }
  NoticeNewMap& notice() const { return NoticeNewMap::Instance(); }
  // The toast's visibility is that of its popup object, the notice's that of its own object.
  bool toastShown() const { return toast().popup->gameObject().activeSelf(); }
  bool noticeShown() const { return notice().gameObject().activeSelf(); }
  static UnlockMission Mission(MissionType type, int amount, int sid, std::string content) {
    UnlockMission um;
    um.missionType = type;
    um.amount = amount;
    um.unlockSID = sid;
    um.content = std::move(content);
    return um;
  }
  // Runs 1/60 s frames for `seconds`.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
};

TEST_F(MissionNoticesTest, TheToastShowsTheMissionsProgressByKindInWhiteOrGold) {
  PlayerPrefs::SetInt(run().currentLevel()->levelName, 2);  // the level's play count
  struct Case {
    MissionType type;
    int point;
    bool breakPart;
    bool done;
    const char* text;
  };
  // With an amount of 5, a score is shown uncapped (6000/5), while a play count comes from the
  // stored 2 and not from the 999 points. Once done, a play count shows the amount itself (5/5).
  // The last two kinds get no counter.
  const Case cases[] = {
      {MissionType::Score, 3200, false, false, "Go(3200/5)"},
      {MissionType::Score, 6000, false, true, "Go(6000/5)"},
      {MissionType::PlayAmount, 999, false, false, "Go(2/5)"},
      {MissionType::PlayAmount, 999, false, true, "Go(5/5)"},
      {MissionType::PlayAmountForGold, 999, false, false, "Go(2/5)"},
      {MissionType::BreakPart, 0, true, true, "Go(1/5)"},
      {MissionType::BreakPart, 0, false, false, "Go(0/5)"},
      {MissionType::ScoreWithVehicle, 4000, false, false, "Go"},
      {MissionType::None, 4000, false, false, "Go"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const UnlockMission um = Mission(c.type, 5, 40, "Go");
    // Written as 0 too, so a done flag from an earlier case cannot carry over to a later one under
    // the same key.
    PlayerPrefs::SetInt(um.prefKey(), c.done ? 1 : 0);
    toast().ShowMission(um, c.point, c.breakPart);
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(toast().txtDesc->text, c.text);
    EXPECT_EQ(toast().txtDesc->color, c.done ? PanelMission::kDoneColor : engine::Color::white());
    EXPECT_EQ(toast().done, c.done);
  }
}

TEST_F(MissionNoticesTest, AnUnfinishedMissionSlidesInAndOutAndNothingFollows) {
  toast().ShowMission(Mission(MissionType::Score, 5000, 41, "Score 5000 points"), 3200, false);
  EXPECT_EQ(toast().txtDesc->text, "Score 5000 points(3200/5000)");
  // By now the slide in has ended and the hold has begun, so x can be compared with its final
  // value.
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(toast().popup->anchoredPosition().x, PanelMission::kShownX);
  Seconds(3.2f);  // the 3.5 s hold and the slide out
  EXPECT_FALSE(toastShown());
  EXPECT_FALSE(noticeShown());
}

TEST_F(MissionNoticesTest, ACompletedMissionsSlideOutBringsTheNoticeOfItsMap) {
  const UnlockMission um = Mission(MissionType::PlayAmount, 3, 2, "Play 3 times");
  // The flag alone makes the text read 3/3; no play count is written in this test.
  PlayerPrefs::SetInt(um.prefKey(), 1);
  toast().ShowMission(um, 0, false);
  EXPECT_EQ(toast().txtDesc->text, "Play 3 times(3/3)");
  EXPECT_FALSE(noticeShown());
  Seconds(4.2f);
  EXPECT_FALSE(toastShown());
  ASSERT_TRUE(noticeShown());
  EXPECT_EQ(notice().idMap, 2);
  EXPECT_TRUE(notice().unlockMap->activeSelf());
  EXPECT_FALSE(notice().trialMap->activeSelf());
  Seconds(1.0f);
  EXPECT_NEAR(notice().noticeNewMap->anchoredPosition().x, 0.0f, 0.01f);
  // The icon fits its box.
  const glm::vec2 icon = notice().iconMap->rectTransform().sizeDelta();
  EXPECT_LE(icon.x, NoticeNewMap::kIconBox.x + 0.01f);
  EXPECT_LE(icon.y, NoticeNewMap::kIconBox.y + 0.01f);
  // One side must touch the box, otherwise an icon that is merely too small would pass the two
  // checks above.
  EXPECT_TRUE(std::abs(icon.x - NoticeNewMap::kIconBox.x) < 0.01f ||
              std::abs(icon.y - NoticeNewMap::kIconBox.y) < 0.01f);

  // A rematch hides both at once.
  toast().ShowMission(um, 0, false);
  RunScreenDoors().CancelMissionNotices();
  EXPECT_FALSE(toastShown());
  EXPECT_FALSE(noticeShown());
  EXPECT_EQ(toast().popup->anchoredPosition(), PanelMission::kRestPosition);
  // Longer than the whole 4.2 s show, so a slide still running would have brought the notice up by
  // now.
  Seconds(5.0f);  // the cancelled slide-out brings nothing back
  EXPECT_FALSE(toastShown());
  EXPECT_FALSE(noticeShown());
}

TEST_F(MissionNoticesTest, TheNoticeOffersATrialOfTheFirstMapNotOwned) {
  const std::vector<LevelTemplate>& levels = GameData::instance()->levelList;
  // The case with two owned levels expects index 2, so the list needs a third entry.
  ASSERT_GE(levels.size(), 3u);
  player();
  const int count = static_cast<int>(levels.size());
  struct Case {
    int idMap;
    int owned;  // the first `owned` levels of the list are owned
    int offered;
    bool trial;
  };
  const Case cases[] = {
      {1, 0, 1, false},
      {-1, 0, 0, true},
      {-1, 2, 2, true},
      {count, 1, 1, true},           // beyond the list: as for none
      {-1, count, count - 1, true},  // all owned: the last one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idMap);
    // The whole list is written anew for each case, so ownership does not add up from case to
    // case.
    std::vector<std::string> owned = {"DOLL0"};
    for (int i = 0; i < c.owned; ++i) owned.push_back(levels[static_cast<std::size_t>(i)].key());
    WriteKey(player_keys::ShopItemOwned, owned);
    bool trial = false;
    EXPECT_EQ(NoticeNewMap::ChooseMap(c.idMap, levels, trial), c.offered);
    EXPECT_EQ(trial, c.trial);
  }
  bool trial = false;
  // An empty list gives -1, which must not be used as an index.
  EXPECT_EQ(NoticeNewMap::ChooseMap(-1, {}, trial), -1);
}

TEST_F(MissionNoticesTest, IconsScaleToFitTheirBox) {
  struct Case {
    glm::vec2 size;
    float scale;
  };
  // The scale is the smaller of the two side ratios. The numbers fit a box of 115 by 200: 230 by
  // 100 gives 0.5 and 2, so 0.5; 23 by 20 gives 5 and 10, so 5. A side of zero has no ratio and
  // leaves the scale at 1.
  for (const Case c :
       {Case{{230.0f, 100.0f}, 0.5f}, Case{{100.0f, 400.0f}, 0.5f}, Case{{115.0f, 200.0f}, 1.0f},
        Case{{23.0f, 20.0f}, 5.0f}, Case{{0.0f, 10.0f}, 1.0f}})
    EXPECT_FLOAT_EQ(NoticeNewMap::IconScale(c.size), c.scale) << c.size.x << "x" << c.size.y;
}

}  // namespace
