/*
 * Plays the tutorial through the real run screen, from the first run to the custom face step. Each
 * test sets the player's progress, starts a run, waits until the overlay has lifted a control, and
 * taps it through the event system. It then checks where the control went, what the player was
 * given and which events were logged. Progress has to be set before StartRun, since that is when
 * the tutorial for the run is chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/IngameRefs.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/Recycled_PowerBar.h"
#include "gameplay/screens/TicketTime.h"
#include "gameplay/screens/WatchForFreeTrialItem.h"
#include "gameplay/tutorial/Tutorial.h"
#include "gameplay/tutorial/TutorialSequences.h"
#include "tests/support/game/RunScreenTest.h"

namespace {

// The run's scene with the tutorial over its HUD, played through the canvas.
class TutorialRunTest : public RunScreenTest {
 protected:
  // Passing true includes inactive objects, which the check for a switched-off overlay relies on.
  static Tutorial& Overlay() { return *engine::FindObjectOfType<Tutorial>(true); }
  // A control counts as lifted when it sits inside the overlay's showerBox, is visible, and the
  // overlay's background is catching the clicks meant for everything else.
  static bool Lifted(const engine::GameObject* control) {
    return control && control->transform().parent() == Overlay().showerBox.get() &&
           control->activeInHierarchy() && Overlay().bg->raycastTarget;
  }
  static glm::vec2 CentreOf(const engine::GameObject& control) {
    return control.GetComponent<engine::RectTransform>()->worldRect().center();
  }
  // A press and a release through the canvas's event system.
  void Tap(const engine::GameObject& control, int heldFrames = 1) {
    auto source = std::make_unique<engine::ManualPointerSource>();
    // The reference is taken before the pointer source is moved into the event system, which owns
    // it from then on; pointer stays usable because the object itself doesn't move.
    engine::ManualPointerSource& pointer = *source;
    engine::EventSystem::current().SetPointerSource(std::move(source));
    pointer.Press(CentreOf(control));
    // The press needs at least one frame before the release, or the canvas would never see it
    // held.
    Frames(heldFrames);
    pointer.Release();
    Frames(1);
  }
  bool HasEvent(const std::string& name) const {
    return std::count(calls_->events.begin(), calls_->events.end(), name) > 0;
  }
  // Sums the three kits, so a grant of two each shows as 6 whichever kit was counted first.
  int Kits() const {
    return player().KitAmount("KIT1") + player().KitAmount("KIT2") + player().KitAmount("KIT3");
  }

  // Plays the first run's steps up to the run's end, `framesBeforeEnd` frames after the
  // forwarded click (0: the launch step completes in the frame the run ends).
  void PlayFirstRunToItsEnd(int framesBeforeEnd) {
    StartRun();
    engine::GameObject* play = &Overlay().playButton->gameObject();
    ASSERT_TRUE(FramesUntil([play] { return Lifted(play); }, 30)) << "the play card is lifted";
    Tap(*play);
    engine::GameObject* launch = &IngameRefs::Instance().PowerBarEvent()->gameObject();
    ASSERT_TRUE(FramesUntil([launch] { return Lifted(launch); }, 30)) << "the launch is lifted";
    EXPECT_FALSE(IngameRefs::Instance().PauseBtn()->activeSelf());
    // Held for 10 frames rather than one, as the launch control is the power bar.
    Tap(*launch, 10);
    ASSERT_EQ(run().State(), GAMESTATE::SIMULATING) << "the forwarded click launched";
    EXPECT_FALSE(Overlay().bg->raycastTarget);
    Frames(framesBeforeEnd);
    // Ends the run directly instead of waiting for the doll to rest, which fixes the number of
    // frames between the launch and the end.
    run().endGame(RunEnd::Rest);
    Frames(3);
  }
};

TEST_F(TutorialRunTest, TheFirstRunGivesTwoOfEachKitOnceAndARestartPaysNothingMore) {
  const int before = Kits();
  PlayFirstRunToItsEnd(0);
  ClaimPopUp_DataLoad* claim = IngameRefs::Instance().claim.get();
  ASSERT_NE(claim, nullptr);
  EXPECT_TRUE(claim->gameObject().activeInHierarchy()) << "the prize popup opens";
  EXPECT_FALSE(hud().endgame->gameObject().activeInHierarchy()) << "the end screen waits";
  // Three kinds of kit, two of each, make 6.
  EXPECT_EQ(Kits(), before + 6);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(tutorial_keys::kIsTut1Play, 0), 1);
  EXPECT_TRUE(HasEvent("tut_2_prize"));
  EXPECT_EQ(player().CountFinishLevel(), 0) << "no finished run is recorded yet";

  // Left while the popup is open: the first run plays again and ends on its end screen.
  calls_->events.clear();
  // The replay must leave the total at before + 6, not before + 12. Ending two frames after the
  // click also covers the case where the launch step is over before the run ends.
  PlayFirstRunToItsEnd(2);
  EXPECT_EQ(Kits(), before + 6);
  EXPECT_FALSE(HasEvent("tut_2_prize"));
  EXPECT_TRUE(FramesUntil([this] { return hud().endgame->gameObject().activeInHierarchy(); }, 60));
}

TEST_F(TutorialRunTest, TheSecondRunGrantsTheTicketAndItsEndScreenWaitsForThePrize) {
  player().SetCountFinishLevel(1);
  StartRun();
  IngameRefs& refs = IngameRefs::Instance();
  engine::GameObject* kit = refs.Kit2Btn();
  ASSERT_TRUE(FramesUntil([kit] { return Lifted(kit); }, 30)) << "the second kit is lifted";
  Tap(*kit);
  EXPECT_TRUE(HasEvent("tut_2_start"));
  // The callback is what holds the end screen back, so the run must not end until it has been set.
  ASSERT_TRUE(FramesUntil([this] { return static_cast<bool>(hud().endgameCallback); }, 30));
  EXPECT_EQ(kit->transform().parent(), &refs.KitGrid()->transform()) << "back in its column";
  EXPECT_TRUE(kit->activeInHierarchy());
  Frames(2);  // the detector step is over before the run ends

  EndRunWithScore(0);
  Frames(3);
  ClaimPopUp_DataLoad* claim = refs.claim.get();
  ASSERT_NE(claim, nullptr);
  EXPECT_TRUE(claim->gameObject().activeInHierarchy());
  EXPECT_FALSE(hud().endgame->gameObject().activeInHierarchy());
  EXPECT_EQ(player().TutorialState(), TutorialState::JustTakeATicket);
  EXPECT_TRUE(HasEvent("tut_3_prize"));
  ASSERT_NE(claim->claimedButton.get(), nullptr);
  // Closing the popup by its claim button is what lets the end screen open, within 90 frames.
  claim->claimedButton->Press();
  EXPECT_TRUE(FramesUntil([this] { return hud().endgame->gameObject().activeInHierarchy(); }, 90))
      << "the end screen opens once the prize popup closes";
}

TEST_F(TutorialRunTest, TheFourthSequenceStartsTheTicketAtTheVehicleClick) {
  player().SetCountFinishLevel(2);
  // A count of finished runs isn't enough here: the ticket must also have been granted, as the
  // second run does.
  player().SetTutorialState(TutorialState::JustTakeATicket);
  StartRun();
  IngameRefs& refs = IngameRefs::Instance();
  engine::GameObject* vehicle = refs.VehicleBtn();
  ASSERT_TRUE(FramesUntil([vehicle] { return Lifted(vehicle); }, 30));
  EXPECT_TRUE(player().isUsingTicket());
  auto* ticket = refs.FreeVehicleTicket()->GetComponent<TicketTime>();
  ASSERT_NE(ticket, nullptr);
  EXPECT_TRUE(ticket->targetDisplay->activeSelf()) << "the timer shows";

  Tap(*vehicle);
  // The state moves on only after the tap, so this wait proves that the step was completed and not
  // skipped.
  ASSERT_TRUE(FramesUntil(
      [this] { return player().TutorialState() == TutorialState::HaventSeenCustomFace; }, 30));
  EXPECT_EQ(vehicle->transform().parent(), &refs.BelowGrid()->transform());
  EXPECT_TRUE(HasEvent("tut_3_start"));
  Frames(60);
  EXPECT_TRUE(player().isUsingTicket());
  // Compared with the full duration, not with an exact time: more than half a second must have
  // gone, yet some must be left.
  EXPECT_LT(ticket->Remaining(), ticket->rewardDuration - 0.5f) << "the countdown runs";
  EXPECT_GT(ticket->Remaining(), 0.0f);
}

TEST_F(TutorialRunTest, AfterFiveRunsTheCustomFaceStepIsTheOnlyOneAndNotBefore) {
  player().SetTutorialState(TutorialState::HaventSeenCustomFace);
  // Four and then five finished runs test both sides of the limit with the same tutorial state.
  player().SetCountFinishLevel(4);
  StartRun();
  EXPECT_FALSE(Overlay().gameObject().activeSelf()) << "no tutorial before five runs";
  player().SetCountFinishLevel(5);
  StartRun();
  EXPECT_TRUE(Overlay().gameObject().activeSelf());
  EXPECT_EQ(Overlay().tutorialQueue.size(), 2u);

  IngameRefs& refs = IngameRefs::Instance();
  engine::GameObject* face = refs.CustomFaceBtn();
  ASSERT_TRUE(FramesUntil([face] { return Lifted(face); }, 30)) << "the face button is lifted";
  Tap(*face);
  EXPECT_TRUE(HasEvent("tut_4_start"));
  ASSERT_TRUE(FramesUntil([this] { return player().TutorialState() == TutorialState::Done; }, 30));
  EXPECT_EQ(face->transform().parent(), &refs.LeftGrid()->transform()) << "below the kits";
  EXPECT_TRUE(face->activeInHierarchy());
  EXPECT_FALSE(Overlay().bg->raycastTarget);
  EXPECT_TRUE(GameData::instance()->openCustomFace) << "the tap leads to the face screen";
}

TEST_F(TutorialRunTest, NoFreeTrialOfferInterruptsATutorialRun) {
  StartRun();
  // Checked first, because without it the absence of offers below would prove nothing about the
  // tutorial.
  ASSERT_TRUE(player().ExistTmpItem()) << "no trial lent: an offer could be made";
  auto* offer = WatchForFreeTrialItem::instance();
  ASSERT_NE(offer, nullptr);
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    // Seeding before each call repeats the same draws in both loops, so the only difference
    // between them is the player's progress.
    engine::Random::InitState(seed);
    hud().OfferFreeTrial();
    EXPECT_FALSE(offer->popUp->gameObject().activeSelf()) << "seed " << seed;
  }
  // Past the tutorial, the same draws make offers again.
  player().SetCountFinishLevel(2);
  player().SetTutorialState(TutorialState::Done);
  int offers = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    engine::Random::InitState(seed);
    hud().OfferFreeTrial();
    offers += offer->popUp->gameObject().activeSelf() ? 1 : 0;
  }
  // Not every draw makes an offer; one in eight seeds is enough to show that the tutorial was what
  // held them back.
  EXPECT_GT(offers, 0);
}

}  // namespace
