/*
 * Checks a level's unlock missions and its prop slots inside a real run. Mission tests feed score,
 * play count and the broken-head flag to CheckDoneMission and read the outcome from the player's
 * data and PlayerPrefs, where completion is stored. Slot tests follow the slots from the level's
 * spawn to the camera's list, through being shown and hidden with the prop view, to being filled
 * and tapped. Subscribers on the run's hooks record what was announced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "gameplay/props/IngameRaycaster.h"
#include "gameplay/props/Level.h"
#include "gameplay/props/PropPlacer.h"
#include "gameplay/props/UnlockMission.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/RunHooks.h"
#include "tests/support/game/RunFixture.h"

namespace {

class Missions : public RunFixture {
 protected:
  void SetUp() override { SetUpRun(); }
  PlayerPersistentData& player() const { return *PlayerPersistentData::instance(); }
  static UnlockMission Mission(MissionType type, int amount, std::string unlock, int sid) {
    UnlockMission m;
    m.missionType = type;
    m.amount = amount;
    // What the text means depends on the type: an item key for most kinds here, a sum of gold
    // written as digits for PlayAmountForGold.
    m.itemUnlock = std::move(unlock);
    m.unlockSID = sid;
    return m;
  }
  bool Owns(const std::string& key) const {
    // Kept in a local so that begin and end belong to the same list.
    const auto owned = player().listShopItemOwned();
    return std::find(owned.begin(), owned.end(), key) != owned.end();
  }
};

TEST_F(Missions, EachKindCompletesOnItsOwnCondition) {
  struct Case {
    MissionType type;
    int amount;
    int point, plays;
    bool breakHead;
    bool done;
  };
  // The inputs a mission should ignore are set high in the failing rows: 2999 points miss 3000
  // despite 9 plays and a broken head. Limits are inclusive, so 3000 points or 5 plays are enough.
  // ScoreWithVehicle and None stay open whatever is passed.
  const std::vector<Case> cases = {
      {MissionType::Score, 3000, 2999, 9, true, false},
      {MissionType::Score, 3000, 3000, 0, false, true},
      {MissionType::PlayAmount, 5, 99999, 4, true, false},
      {MissionType::PlayAmount, 5, 0, 5, false, true},
      {MissionType::BreakPart, 20, 0, 0, false, false},
      {MissionType::BreakPart, 20, 0, 0, true, true},  // the amount is not consulted
      {MissionType::ScoreWithVehicle, 1, 99999, 99, true, false},
      {MissionType::None, 0, 99999, 99, true, false},
  };
  // Completion is saved under the mission's number, so every case gets its own; a shared one would
  // make later rows read an earlier row's result.
  int sid = 100;
  for (const Case& c : cases) {
    const UnlockMission mission = Mission(c.type, c.amount, "DOLL" + std::to_string(sid), sid);
    mission.CheckDoneMission(c.point, c.plays, c.breakHead);
    // The mission object is const and CheckDoneMission leaves it unchanged; doneMission reflects
    // what was saved.
    EXPECT_EQ(mission.doneMission(), c.done) << static_cast<int>(c.type) << " " << sid;
    EXPECT_EQ(Owns(mission.itemUnlock), c.done) << sid;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UnlockMission:" + std::to_string(sid), 0), c.done);
    ++sid;
  }
}

TEST_F(Missions, PlayingForGoldPaysOnce) {
  const UnlockMission mission = Mission(MissionType::PlayAmountForGold, 5, "500", 7);
  player().SetCoin(100);
  mission.CheckDoneMission(0, 4, false);
  // Four plays pay nothing, the fifth adds 500 to the 100 coins, and the sixth finds the mission
  // already completed.
  EXPECT_EQ(player().Coin(), 100);
  mission.CheckDoneMission(0, 5, false);
  EXPECT_EQ(player().Coin(), 600);
  mission.CheckDoneMission(0, 6, false);  // completed: nothing more
  EXPECT_EQ(player().Coin(), 600);
  const UnlockMission bad = Mission(MissionType::PlayAmountForGold, 1, "lots", 8);
  bad.CheckDoneMission(0, 1, false);
  // A reward that is not a number still completes the mission but pays nothing.
  EXPECT_TRUE(bad.doneMission());
  EXPECT_EQ(player().Coin(), 600);
}

TEST_F(Missions, TheStartToastShowsUntilTheMissionIsDone) {
  Level& level = *run().currentLevel();
  int toasts = 0;
  RunHooks::showMission().Subscribe(run(), [&](const UnlockMission& m, int played, bool broke) {
    EXPECT_EQ(m.unlockSID, level.specialUnlock.unlockSID);
    EXPECT_EQ(played, 3);
    EXPECT_FALSE(broke);
    ++toasts;
  });
  // The play count lives in PlayerPrefs under the level's name, and the toast is expected to
  // report this 3.
  engine::PlayerPrefs::SetInt(level.levelName, 3);
  run().resetSimulate();
  EXPECT_EQ(toasts, 1);
  EXPECT_FALSE(level.specialUnlock.doneFromStart);
  // Writing the mission's own key marks it done without playing; the next reset reads it and shows
  // no toast.
  engine::PlayerPrefs::SetInt(level.specialUnlock.prefKey(), 1);
  run().resetSimulate();
  EXPECT_TRUE(level.specialUnlock.doneFromStart);
  EXPECT_EQ(toasts, 1);
}

class Slots : public RunFixture {};

TEST_F(Slots, ALevelHandsItsSlotsToTheCameraAndHidesThem) {
  std::vector<engine::Ref<engine::Transform>> framed;
  // Subscribed before SetUpRun, because the hook fires while the run is being set up. There is no
  // run yet to act as owner, so the id is kept to end the subscription by hand.
  const auto id =
      RunHooks::levelSpawned().Subscribe([&](Level& level) { level.exportPropPlacers(framed); });
  // The handler writes to a local list, so it must be gone before that list is. A destructor does
  // this even when an ASSERT leaves the test early, and being declared after the list it runs
  // first.
  struct Unsubscribe {
    engine::SubscriptionId id;
    ~Unsubscribe() { RunHooks::levelSpawned().Unsubscribe(id); }
  } unsubscribe{id};
  PropPlacer::counter = 2;  // as the item picker sets it when it wakes
  SetUpRun(0);
  const Level& level = *run().currentLevel();
  ASSERT_TRUE(level.hasPlacers());
  EXPECT_TRUE(run().buttons.propsButton->activeSelf());
  ASSERT_EQ(framed.size(), level.placers.size());
  for (std::size_t i = 0; i < framed.size(); ++i) {
    EXPECT_EQ(framed[i].get(), &level.placers[i]->transform());
    EXPECT_FALSE(level.placers[i]->gameObject().activeSelf());
    // Slots number themselves onward from the counter in their order in the level: 2, 3, 4 and so
    // on.
    EXPECT_EQ(level.placers[i]->clickIndex, 2 + static_cast<int>(i));
  }
  run().selectProps();
  for (const auto& slot : level.placers) {
    EXPECT_TRUE(slot->gameObject().activeSelf());
    // Read before another frame runs: a slot whose originalPos has y 4 appears at y -6.
    EXPECT_EQ(slot->transform().localPosition(), slot->originalPos - glm::vec3(0, 10, 0));
  }
  run().readySimulate();
  for (const auto& slot : level.placers) EXPECT_FALSE(slot->gameObject().activeSelf());
}

TEST_F(Slots, EmptySlotsStayEmptyAndAPropWithoutTemplateLeavesNothing) {
  SetUpRun(0);
  PropPlacer& slot = *run().currentLevel()->placers.front();
  slot.ResetProp();
  EXPECT_FALSE(slot.currentProp);
  // No template has this id, so the slot has to stay empty.
  run().placeProp(4242, slot);
  EXPECT_FALSE(slot.currentProp);

  engine::GameObject& crate = *engine::GameObject::Create("Crate");
  const engine::Ref<Prop> prop(crate.AddComponent<Prop>());
  slot.PlaceProp(prop.get());
  EXPECT_EQ(slot.currentProp, prop);
  EXPECT_EQ(crate.transform().position(), slot.originalPos);
  slot.PlaceProp(nullptr);
  // The slot lets go of the prop at once, but its object lasts until the next frame, which is why
  // the Ref is tested after Frames(1).
  EXPECT_FALSE(slot.currentProp);
  Frames(1);
  EXPECT_FALSE(prop);  // the replaced prop was destroyed
}

TEST_F(Slots, ATapOnAShownSlotChoosesIt) {
  SetUpRun(0);
  run().selectProps();
  Frames(1);
  PropPlacer& slot = *run().currentLevel()->placers.back();
  engine::Camera& camera = *engine::Camera::main();
  // Looking from 10 units in front puts the slot in the middle of the view. No frame runs between
  // this and the tap, so the slot cannot move away from the computed screen point.
  camera.transform().SetPosition(slot.transform().position() - glm::vec3(0, 0, 10));
  const glm::vec3 screen = camera.WorldToScreenPoint(slot.transform().position());
  std::vector<const PropPlacer*> chosen;
  PropPlacer::onChoose().Subscribe(run(), [&](PropPlacer& p) { chosen.push_back(&p); });
  int shopButtons = 0;
  IngameRaycaster::onSlotHit().Subscribe(run(), [&] { ++shopButtons; });
  auto& tapper = engine::GameObject::Create("Raycaster")->AddComponent<IngameRaycaster>();
  tapper.layerMask = engine::Layers::GetMask({"PropPlacer"});

  tapper.OnPointerClick({screen.x, screen.y});
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen.front(), &slot);
  EXPECT_EQ(shopButtons, 1);
  tapper.OnPointerClick({screen.x + 400.0f, screen.y});  // beside every slot
  EXPECT_EQ(chosen.size(), 1u);
  // A miss also clears the hit kept from the previous tap.
  EXPECT_FALSE(tapper.hit);
}

}  // namespace
