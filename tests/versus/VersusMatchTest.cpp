/*
 * Drives a real versus match from set-up to its end screen and checks what the controller, HUD,
 * dolls, vehicles, shop and saved data say about it. The match tests start from a controller that
 * is set up and waiting; they then push events in by hand, run frames, and read the state back
 * through match(), hud(), mine() and theirs(). A match can end by rest, where both dolls must
 * report before a count starts, or by the clock, and the first end to arrive wins. The camera zoom
 * cases call a static function and need no scene, while the store test writes its bad ids before
 * the scene loads.
 */
#include <gtest/gtest.h>

#include "content/scenes/PersistentServices.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/lists/KitItem.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/widgets/TextLabel.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/VersusStage.h"
#include "gameplay/kits/Bomb.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/LiveRun.h"
#include "gameplay/run/RunHooks.h"
#include "gameplay/screens/Recycled_IngameShopUI.h"
#include "gameplay/screens/WatchForFreeTrialItem.h"
#include "gameplay/vehicles/Vehicle.h"
#include "gameplay/vehicles/VehiclePart.h"
#include "tests/versus/VersusFixture.h"
#include "versus/match/GameControllerOnlineFake.h"
#include "versus/match/IngameCameraOnlineFake.h"
#include "versus/match/IngameUIControllerOnlineFake.h"

namespace {

// Builds the match on level 0 before each test body, so a test that must change saved data before
// loading cannot use this class; VersusStoreTest leaves SetUpMatch to its body for that reason.
class VersusMatchTest : public VersusFixture {
 protected:
  void SetUp() override { SetUpMatch(); }

  // Keeps both dolls out of their own flight steps (the player's never launches, the bot's
  // counts as finished), so the test alone says whether they rest.
  void HoldDolls() { theirs().stateDollOnline = 2; }
  // Both dolls say they rest (as their rest test would), and the controller hears it.
  void BothRest() {
    // Both flags go up before the controller is told, because StartCountEndGame starts nothing
    // while one of the dolls is still moving.
    mine().CanStartCountDown = true;
    theirs().CanStartCountDown = true;
    match().StartCountEndGame();
  }
  // A missing label reads as an empty string, so a comparison with a time fails cleanly instead of
  // dereferencing null.
  std::string Clock() const { return hud().clock.label ? hud().clock.label->text() : ""; }
  int Plays() const { return GameData::instance()->simulateCount; }
};

TEST_F(VersusMatchTest, SharedClassesFindTheMatchAndScoreEachSide) {
  ASSERT_EQ(LiveRun::current(), &match());
  EXPECT_FALSE(theirs().isPlayer1);
  EXPECT_TRUE(mine().isPlayer1);
  // Every call counts in the versus scene, also before the player's launch.
  theirs().OnPartHit(50, *theirs().getPart("Chest"));
  // The two hits differ, 50 on the bot and 20 on the player, so swapped score sheets would show up
  // in the checks below.
  mine().OnPartHit(20, *mine().getPart("Chest"));
  EXPECT_EQ(match().scoreP2.damageScore, 50);
  EXPECT_EQ(match().scoreP1.damageScore, 20);
  EXPECT_EQ(match().scoreP2.totalScore, 50);
}

TEST_F(VersusMatchTest, ThePowerBarLaunchesThePlayerThroughTheVersusStage) {
  VersusStage& stage = Seam<VersusStage>::current();
  EXPECT_TRUE(stage.exists());
  EXPECT_FALSE(stage.simulating());
  EXPECT_NE(stage.explodeAudio(), nullptr);
  // One call moves the match to SIMULATING, launches the player's doll alone and adds one to the
  // stored count of online plays. The repeat further down must not add a second.
  stage.LaunchDoll(0.7f);
  EXPECT_EQ(match().State(), GAMESTATE::SIMULATING);
  EXPECT_TRUE(stage.simulating());
  EXPECT_EQ(mine().stateDollOnline, 1);
  EXPECT_EQ(theirs().stateDollOnline, 0);  // the bot keeps its own time
  EXPECT_EQ(PlayerPersistentData::instance()->AmountPlayOnline(), 1);
  stage.LaunchDoll(0.7f);  // a second launch is ignored
  EXPECT_EQ(PlayerPersistentData::instance()->AmountPlayOnline(), 1);
}

TEST_F(VersusMatchTest, BothRestingCountEndsTheMatchOnce) {
  // Taken before the match ends, so the checks measure the growth by one and not a total that
  // depends on earlier launches.
  const int plays = Plays();
  HoldDolls();
  BothRest();
  ASSERT_TRUE(match().countdown.counting());
  // Rest reports on every step leave the running count alone.
  for (int i = 0; i < 60 * 3; ++i) {
    BothRest();
    Frames(1);
  }
  // After 180 frames of repeated reports the match is still open, and at most 120 more must close
  // it. If each report restarted the count, the second loop would run out without reaching
  // POSTGAME.
  ASSERT_NE(match().State(), GAMESTATE::POSTGAME);
  for (int i = 0; i < 60 * 2 && match().State() != GAMESTATE::POSTGAME; ++i) {
    BothRest();
    Frames(1);
  }
  EXPECT_EQ(match().State(), GAMESTATE::POSTGAME);
  EXPECT_EQ(match().endedBy, MatchEnd::Rest);
  EXPECT_EQ(mine().stateDollOnline, 2);
  EXPECT_EQ(Plays(), plays + 1);
  // The other ends arriving late change nothing.
  match().endGame(MatchEnd::Clock);
  // The first end keeps its reason, and the play count stays at one more than before, so late ends
  // must return without repeating the end-of-match work.
  match().FlightCapped();
  EXPECT_EQ(match().endedBy, MatchEnd::Rest);
  EXPECT_EQ(Plays(), plays + 1);
}

TEST_F(VersusMatchTest, ABounceOfEitherDollStopsTheCount) {
  HoldDolls();
  // Each doll takes a turn as the one that bounces, since either must be able to cancel the count.
  // Both turns and the final count take about 16.5 s, well inside the 90 s clock, so the clock
  // cannot be what ends this match.
  for (Doll* bouncing : {&mine(), &theirs()}) {
    BothRest();
    RunReal(2.0f);
    ASSERT_TRUE(match().countdown.counting());
    // The flag drops before the controller hears of the bounce. The other doll's flag stays up,
    // which sets up the case of a single resting doll just below.
    bouncing->CanStartCountDown = false;
    match().DollResting(*bouncing, false);
    EXPECT_FALSE(match().countdown.counting());
    // One resting doll alone starts nothing.
    match().StartCountEndGame();
    EXPECT_FALSE(match().countdown.counting());
    // The cancelled count had already run 2 s. With 4 s more it would stand at 6 s, past the 4.5 s
    // within which a full count ends the match, so a count that had merely been hidden would be
    // caught here.
    RunReal(4.0f);
    EXPECT_NE(match().State(), GAMESTATE::POSTGAME);
  }
  // Resting again starts the count from its blank second.
  BothRest();
  // A fresh count is still open after 3.5 s and done by 4.5 s. One that resumed from the earlier 2
  // s would already be at 5.5 s and fail the next check.
  RunReal(3.5f);
  EXPECT_NE(match().State(), GAMESTATE::POSTGAME);
  RunReal(1.0f);
  EXPECT_EQ(match().State(), GAMESTATE::POSTGAME);
}

TEST_F(VersusMatchTest, ClockRunsNinetySecondsOfRealTimeWhateverTheTimeScale) {
  EXPECT_EQ(Clock(), "01:30");
  engine::Time::SetTimeScale(0.25f);
  // At a quarter of normal speed 30.1 s of real time is only about 7.5 s of game time, so a clock
  // on game time would still read above 01:20. The extra tenth carries the run past the second's
  // edge, away from frame rounding.
  RunReal(30.1f);
  EXPECT_EQ(Clock(), "01:00");
  engine::Time::SetTimeScale(0.0f);  // a pause holds the game, not the clock
  RunReal(60.0f);
  EXPECT_EQ(Clock(), "00:00");
  // Reading 00:00 is not yet the end: after 90.1 s the match is still open, and it has closed by
  // 91.1 s.
  EXPECT_NE(match().State(), GAMESTATE::POSTGAME);
  engine::Time::SetTimeScale(1.0f);
  RunReal(1.0f);
  EXPECT_EQ(match().State(), GAMESTATE::POSTGAME);
  EXPECT_EQ(match().endedBy, MatchEnd::Clock);
  EXPECT_FALSE(hud().clock.running());
}

TEST_F(VersusMatchTest, ReplayStartsAFreshMatchWithTheBotLaunchingLater) {
  // Both sheets get points of different types, so the zero checks after the replay prove that old
  // scores were cleared and not just never written.
  match().scoreP1.addScore(500, SCORE_TYPE::DAMAGE, true);
  match().scoreP2.addScore(300, SCORE_TYPE::AIR, false);
  match().endGame(MatchEnd::Clock);
  ASSERT_EQ(match().State(), GAMESTATE::POSTGAME);
  hud().clock.seconds = 90;
  match().ResetSimulate();
  Frames(1);
  EXPECT_EQ(match().State(), GAMESTATE::PREGAME_READY);
  EXPECT_EQ(match().scoreP1.totalScore, 0);
  EXPECT_EQ(match().scoreP2.airScore, 0);
  EXPECT_EQ(match().currentKit(), nullptr);
  EXPECT_EQ(Clock(), "01:30");
  EXPECT_TRUE(hud().clock.running());
  // The bot launches on its own some time between 2.9 s and 5.1 s after the reset. The checks on
  // both sides of that window leave room for a varying delay, and the power is likewise checked as
  // a range.
  RunReal(2.9f);
  EXPECT_EQ(theirs().stateDollOnline, 0);
  RunReal(2.2f);
  EXPECT_EQ(theirs().stateDollOnline, 1);
  EXPECT_GE(match().botPower, 0.5f);
  EXPECT_LE(match().botPower, 1.0f);
}

TEST_F(VersusMatchTest, TheKitGridChoosesTheKitAndOnlyALaunchSpendsIt) {
  PlayerPersistentData& store = *PlayerPersistentData::instance();
  store.GainKit("KIT3", 2);
  ASSERT_TRUE(hud().kitGrid->activeSelf());
  KitItem* bomb = nullptr;
  for (KitItem* cell : hud().kitGrid->GetComponentsInChildren<KitItem>(true))
    if (cell->itemString == "KIT3") bomb = cell;
  // A fatal check, because the cell is dereferenced from here on. The same pointer is used again
  // after the replay, so the grid has to keep its cells through ResetSimulate.
  ASSERT_NE(bomb, nullptr);
  bomb->SetInfo();  // the stock came after the grid showed
  bomb->clickItem();
  EXPECT_NE(dynamic_cast<Bomb*>(match().currentKit()), nullptr);
  // Choosing lowers the number shown from 2 to 1 as a preview. The store still holds 2 after the
  // unlaunched match, and drops to 1 only once startSimulate has run.
  EXPECT_EQ(bomb->amountLabel->text(), "1");

  // Chosen and never launched: the replay carries no kit and shows the whole stock again.
  match().endGame(MatchEnd::Clock);
  match().ResetSimulate();
  Frames(1);
  EXPECT_EQ(match().currentKit(), nullptr);
  EXPECT_TRUE(hud().kitGrid->activeSelf());
  EXPECT_EQ(bomb->amountLabel->text(), "2");
  EXPECT_EQ(store.KitAmount("KIT3"), 2);

  bomb->clickItem();
  match().startSimulate(0.5f);
  Frames(1);
  EXPECT_FALSE(hud().kitGrid->activeSelf());
  EXPECT_TRUE(match().buttons.useKitButton->activeSelf());
  EXPECT_EQ(store.KitAmount("KIT3"), 1);
}

TEST_F(VersusMatchTest, ALentItemsStatusLineCountsDownTheVersusLaunches) {
  WatchForFreeTrialItem* offer = WatchForFreeTrialItem::instance();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->ingameShopUI.get(), Recycled_IngameShopUI::Instance());
  offer->SetData(GameData::instance()->vehiclePoolPrefab[3], SHOP_TYPE::VEHICLE);
  PlayerPersistentData::instance()->tempUnlockItem("VEHICLE3", 2);  // as a watched offer lends
  // The loan is written straight to the store, so the label is told to refresh by hand; the launch
  // below updates it without such help. The number counts launches left, 2 and then 1.
  RunHooks::refreshTrialLabel().Invoke();
  ASSERT_TRUE(offer->itemStatus->activeSelf());
  EXPECT_EQ(offer->timeRemainTxt->text, "2");
  match().startSimulate(0.5f);
  EXPECT_EQ(offer->timeRemainTxt->text, "1");
}

TEST_F(VersusMatchTest, TheFirstMatchGivesTheBotVehicleOne) {
  // The default of 0 means a 1 can only come from a stored value, here written while the match was
  // being set up.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstPlayOnline", 0), 1);
  EXPECT_EQ(match().bot.lastVehicleID, 1);
  ASSERT_NE(match().currentVehicleBot(), nullptr);
  EXPECT_FALSE(match().currentVehicleBot()->isPlayer1);
}

TEST_F(VersusMatchTest, EachVehicleBreaksIntoItsOwnSidesSheet) {
  // The player needs a vehicle for this test; the bot has had one since set-up.
  match().createVehicle(0);
  Frames(1);
  ASSERT_NE(match().currentVehicle(), nullptr);
  for (Vehicle* vehicle : {match().currentVehicleBot(), match().currentVehicle()}) {
    ASSERT_NE(vehicle, nullptr);
    const auto parts = vehicle->gameObject().GetComponentsInChildren<VehiclePart>(true);
    ASSERT_FALSE(parts.empty());
    // The break callback is called directly, so no crash has to be staged. One part per vehicle is
    // enough to show which sheet is credited.
    parts.front()->OnJointBreak(2.0e9f);
  }
  EXPECT_GT(match().scoreP2.vehicleScore, 0);
  EXPECT_GT(match().scoreP1.vehicleScore, 0);
  // The vehicle points are the player's whole total, so nothing else was scored on that side.
  EXPECT_EQ(match().scoreP1.totalScore, match().scoreP1.vehicleScore);
}

TEST_F(VersusMatchTest, ThePickerSwapsThePlayersDollAndVehicle) {
  Recycled_IngameShopUI* picker = Recycled_IngameShopUI::Instance();
  ASSERT_NE(picker, nullptr);
  picker->useItem(5, SHOP_TYPE::DOLL);
  picker->useItem(2, SHOP_TYPE::VEHICLE);
  Frames(1);
  EXPECT_EQ(match().player.lastDollID, 5);
  // mine() is asked again after the swap instead of keeping a reference from before it, as the
  // doll behind it has been replaced.
  EXPECT_TRUE(mine().isPlayer1);
  EXPECT_EQ(mine().gameObject().layer(), engine::Layers::NameToLayer("Player1"));
  ASSERT_NE(match().currentVehicle(), nullptr);
  EXPECT_TRUE(match().currentVehicle()->isPlayer1);
  EXPECT_EQ(PlayerPersistentData::instance()->LastVehicleID(), 2);
  // The bot keeps its own.
  EXPECT_FALSE(theirs().isPlayer1);
  EXPECT_EQ(theirs().gameObject().layer(), engine::Layers::NameToLayer("Player2"));
}

TEST_F(VersusMatchTest, CameraFollowsTheChosenDoll) {
  IngameCameraOnlineFake* camera = IngameCameraOnlineFake::Instance();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->followed(), mine().transformToFollow());
  hud().PressedChangeCamera();
  EXPECT_EQ(camera->followed(), theirs().transformToFollow());
  hud().PressYourCamera();
  // Target 0 is the player's own doll, so this button returns from the bot's view to the starting
  // one.
  EXPECT_EQ(camera->target, 0);
}

// One row of the zoom table: how far the distance is, and the camera size expected for it.
struct ZoomCase {
  float distance;
  float aimed;
};

class VersusCameraZoomTest : public ::testing::TestWithParam<ZoomCase> {};

// The expected sizes follow a quarter of the origin size times (1 + zoom x distance), then the
// cap. For distance 10 that is 10 x (1 + 0.2 x 10) = 30.
TEST_P(VersusCameraZoomTest, ZoomsOutWithDistanceUpToTheCap) {
  // Origin size 40, the defaults: zoom 0.2, cap 55.
  EXPECT_FLOAT_EQ(IngameCameraOnlineFake::AimedSize(40.0f, 0.2f, GetParam().distance, 55.0f),
                  GetParam().aimed);
}

// With these values the cap is met at distance 22.5. So 20 still gives 50, while 30 would give 70
// and is held at 55, as is 300.
INSTANTIATE_TEST_SUITE_P(Distances, VersusCameraZoomTest,
                         ::testing::Values(ZoomCase{0.0f, 10.0f}, ZoomCase{5.0f, 20.0f},
                                           ZoomCase{10.0f, 30.0f}, ZoomCase{20.0f, 50.0f},
                                           ZoomCase{30.0f, 55.0f}, ZoomCase{300.0f, 55.0f}));

// An origin of 20 keeps the result at 35, under the cap of 55, so the factor of 7 at distance 30
// is visible; with an origin of 40 the cap would hide it.
TEST(VersusCameraZoom, ThirtyUnitsAimAtSevenQuartersOfTheOriginBelowTheCap) {
  EXPECT_FLOAT_EQ(IngameCameraOnlineFake::AimedSize(20.0f, 0.2f, 30.0f, 55.0f),
                  0.25f * 20.0f * 7.0f);
}

// Has no SetUp of its own, so the body can prepare the store first and load the scene afterwards.
class VersusStoreTest : public VersusFixture {};

TEST_F(VersusStoreTest, StoredIdsOutsideThePoolsFallBackToDollZeroWithoutVehicle) {
  // The store has to exist before ids can be written to it, and at this point no scene has been
  // loaded.
  EnsurePersistentServices();
  PlayerPersistentData* store = PlayerPersistentData::instance();
  ASSERT_NE(store, nullptr);
  // The ids lie on both sides of the valid range: 999 and 4000 above the pools, -5 below. A bad
  // doll id becomes 0, while a bad vehicle id becomes -1, meaning no vehicle.
  store->SetBotDollID(999);
  store->SetLastDollID(-5);
  store->SetLastVehicleID(4000);
  SetUpMatch();
  EXPECT_EQ(match().bot.lastDollID, 0);
  EXPECT_EQ(match().player.lastDollID, 0);
  EXPECT_EQ(match().currentVehicle(), nullptr);
  EXPECT_EQ(match().player.lastVehicleID, -1);
}

}  // namespace

// The bot's vehicle is created as the player's would be and only then handed to the bot, so
// its engine loop plays too.
TEST_F(VersusMatchTest, BothVehiclesPlayTheirEngineLoop) {
  match().createVehicle(0);
  Frames(1);
  Vehicle* theirsVehicle = match().currentVehicleBot();
  Vehicle* mineVehicle = match().currentVehicle();
  ASSERT_NE(theirsVehicle, nullptr);
  ASSERT_NE(mineVehicle, nullptr);
  for (const Vehicle* vehicle : {theirsVehicle, mineVehicle}) {
    ASSERT_NE(vehicle->engineAudio.get(), nullptr);
    // The message adds the side, since the loop would otherwise not tell which of the two vehicles
    // is silent.
    EXPECT_TRUE(vehicle->engineAudio->isPlaying()) << "isPlayer1 " << vehicle->isPlayer1;
  }
}
