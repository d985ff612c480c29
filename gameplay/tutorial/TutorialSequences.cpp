/*
 * Builds the step lists that the Tutorial queue runs. A step pairs a target function, asked until
 * it returns an object, with an optional begin action; both look up the HUD objects when they run,
 * so the list can be built before those objects exist. The kit, vehicle and custom-face buttons go
 * back to their grids in the step after their click. The stored state moves on at the ticket
 * prize, after the vehicle button and after the custom-face button, which decides where a
 * returning player resumes.
 */
#include "gameplay/tutorial/TutorialSequences.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/PopUpEvent.h"
#include "foundation/screens/UIScene.h"
#include "foundation/screens/UISceneEvent.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/ServiceSlot.h"
#include "gameplay/screens/IngameRefs.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/RunScreenDoors.h"
#include "gameplay/screens/TicketTime.h"

namespace {

constexpr int kKitPrize = 2;  // of each kit, once

using Target = std::function<engine::GameObject*()>;
using Begin = std::function<void()>;

// A step waiting for `target` that runs `begin` when it starts.
ForcedAction Step(Target target, Begin begin = {}) {
  // The begin action is handed out on every ask, ready or not; the runner calls it only once
  // target() gives an object.
  return [target = std::move(target), begin = std::move(begin)](Begin& out) {
    out = begin;
    return target();
  };
}

// The run scene's references, or null (never created here).
IngameRefs* Refs() {
  return ServiceSlot<IngameRefs>::FindOrAdopt();
}

template <class Get>
engine::GameObject* RefOf(Get get) {
  const IngameRefs* refs = Refs();
  return refs ? (refs->*get)() : nullptr;
}

AnimatedButton* ButtonOf(engine::GameObject* object) {
  return object ? object->GetComponent<AnimatedButton>() : nullptr;
}

PlayerPersistentData* Player() {
  return PlayerPersistentData::instance();
}

void SetState(TutorialState state) {
  if (PlayerPersistentData* player = Player()) player->SetTutorialState(state);
}

void LogEvent(const char* name) {
  Seam<RunScreenDoors>::current().LogEvent(name);
}

void PlayReward() {
  FoundationHooks::playEffect().Invoke("getReward", 1.0f);
}

void ShowEndgamePopup() {
  if (IngameUIController* hud = IngameUIController::Instance()) hud->ShowEndgame(true);
}

// The run's end sets the tutorial's signal instead of opening the end-of-run screen.
void SignalAtRunEnd(Tutorial& tutorial) {
  // Replaces the callback the HUD held; the Ref covers a run that ends after the tutorial is gone.
  if (IngameUIController* hud = IngameUIController::Instance())
    hud->endgameCallback = [self = engine::Ref<Tutorial>(tutorial)] {
      if (Tutorial* live = self.get()) live->Signal();
    };
}

// Fills the reward popup (the run's scene has no screen list: the references hold it) with a
// tutorial prize that opens the end-of-run screen when it closes, and opens it; without the
// popup the end-of-run screen opens at once.
void OpenPrize(void (ClaimPopUp_DataLoad::*load)(std::function<void()>)) {
  IngameRefs* refs = Refs();
  ClaimPopUp_DataLoad* claim = refs ? refs->claim.get() : nullptr;
  UIScene* popup = claim ? claim->gameObject().GetComponent<UIScene>() : nullptr;
  if (!popup) {
    ShowEndgamePopup();
    return;
  }
  (claim->*load)(&ShowEndgamePopup);
  PopUpEvent::Instance().OnOpenClick(*popup);
}

// Puts `control` back into `grid` where it shows now and lets the grid lay it out again.
void BackInto(engine::GameObject* control, engine::GameObject* grid) {
  if (!control || !grid) return;
  // Travel also shows the control again, as WaitAction hid it in the shower box. The layout goes
  // on only after this, so the grid places the control among its children.
  Tutorial::Travel(control, &grid->transform());
  if (auto* layout = grid->GetComponent<engine::LayoutGroup>()) layout->SetEnabled(true);
}

void KitPrize(Tutorial& tutorial) {
  tutorial.committer = nullptr;
  if (engine::PlayerPrefs::GetInt(tutorial_keys::kIsTut1Play, 0) != 0) {
    ShowEndgamePopup();
    return;
  }
  // Marked and saved before the gift, so playing sequence 1 again goes straight to the end-of-run
  // screen instead of adding 2 of each kit, 6 in all, a second time.
  engine::PlayerPrefs::SetInt(tutorial_keys::kIsTut1Play, 1);
  engine::PlayerPrefs::Save();
  LogEvent("tut_2_prize");
  PlayReward();
  if (PlayerPersistentData* player = Player())
    for (const char* kit : {"KIT1", "KIT2", "KIT3"}) player->GainKit(kit, kKitPrize);
  OpenPrize(&ClaimPopUp_DataLoad::Tutorial1PrizeLoad);
}

void TicketPrize(Tutorial& tutorial) {
  tutorial.committer = nullptr;
  PlayReward();
  // From two finished runs on, ChooseSequence now gives 4 instead of 3, so a player who leaves
  // here resumes at the vehicle button without a second ticket prize.
  SetState(TutorialState::JustTakeATicket);
  LogEvent("tut_3_prize");
  OpenPrize(&ClaimPopUp_DataLoad::Tutorial2PrizeLoad);
}

// Runs in a step of its own, so both marks are set before the vehicle button is asked for.
void TicketStarts() {
  if (GameData* data = GameData::instance()) data->startTicket = true;
  if (PlayerPersistentData* player = Player()) player->SetUsingTicket(true);
}

TicketTime* Ticket() {
  engine::GameObject* holder = RefOf(&IngameRefs::FreeVehicleTicket);
  return holder ? holder->GetComponent<TicketTime>() : nullptr;
}

void TicketCounts(Tutorial& tutorial) {
  if (TicketTime* ticket = Ticket()) ticket->Cast();
  // With this state ChooseSequence gives 0 from two finished runs until the fifth, then 5.
  SetState(TutorialState::HaventSeenCustomFace);
  BackInto(RefOf(&IngameRefs::VehicleBtn), RefOf(&IngameRefs::BelowGrid));
  // Comes last, since the hand returned to the grid with the button and has to be taken off it.
  tutorial.ParkIndicator();
}

// Steps 3 to 7 of the second run: the launch, the ticket prize, the vehicle button.
std::vector<ForcedAction> TicketSteps(Tutorial& t) {
  // The detector step's own signal is cleared before the callback step is asked, so it cannot pass
  // for the run's end. The hook is set in the begin action, once the detector is active.
  return {
      Step([&t] { return t.WaitToScreenDetector(RefOf(&IngameRefs::IngameDetector)); },
           [&t] { SignalAtRunEnd(t); }),
      Step([&t] { return t.WaitToCallback(); }, [&t] { TicketPrize(t); }),
  };
}

// Shared by sequences 2, 3 and 4. The button goes back in a third step because its click step must
// be over first.
std::vector<ForcedAction> VehicleSteps(Tutorial& t) {
  return {
      Step([&t] { return t.DontNeedToWait(); }, &TicketStarts),
      Step(
          [&t] {
            return t.WaitToClickAnAnimatedButton(Direction::Down,
                                                 ButtonOf(RefOf(&IngameRefs::VehicleBtn)), 3);
          },
          [] {
            LogEvent("tut_3_start");
            if (TicketTime* ticket = Ticket()) ticket->Display();
          }),
      Step([&t] { return t.DontNeedToWait(); }, [&t] { TicketCounts(t); }),
  };
}

// The daily screen is closed first, then each click step stays pending until its own control is
// active: play, the power bar and, after the kit prize, home.
std::vector<ForcedAction> FirstRun(Tutorial& t) {
  return {
      Step([&t] { return t.DontNeedToWait(); },
           [&t] {
             UIScene* daily = t.dailyReward.get();
             if (daily && daily->gameObject().activeInHierarchy())
               UISceneEvent::Instance().OnExitClick(*daily);
           }),
      Step([&t] { return t.WaitToClickAnAnimatedButton(Direction::Down, t.playButton.get(), 0); }),
      Step(
          [&t] {
            IngameRefs* refs = Refs();
            return t.WaitToClickAGridItem(Direction::Down, refs ? refs->PowerBarEvent() : nullptr);
          },
          [&t] {
            if (engine::GameObject* pause = RefOf(&IngameRefs::PauseBtn)) pause->SetActive(false);
            SignalAtRunEnd(t);
          }),
      Step([&t] { return t.WaitToCallback(); }, [&t] { KitPrize(t); }),
      Step([&t] {
        return t.WaitToClickAnAnimatedButton(Direction::Down, ButtonOf(RefOf(&IngameRefs::HomeBtn)),
                                             0);
      }),
  };
}

std::vector<ForcedAction> SecondRun(Tutorial& t) {
  std::vector<ForcedAction> steps{
      Step(
          [&t] {
            return t.WaitToClickAnAnimatedButton(Direction::Left,
                                                 ButtonOf(RefOf(&IngameRefs::Kit2Btn)), 2);
          },
          [] { LogEvent("tut_2_start"); }),
      Step([&t] { return t.DontNeedToWait(); },
           [&t] {
             BackInto(RefOf(&IngameRefs::Kit2Btn), RefOf(&IngameRefs::KitGrid));
             engine::Log::Info("tutaction 1");
             t.ParkIndicator();
           }),
  };
  // Puts both lists behind the two kit steps, 2 + 2 + 3 = 7 in all.
  for (auto* part : {&TicketSteps, &VehicleSteps})
    for (ForcedAction& step : part(t)) steps.push_back(std::move(step));
  return steps;
}

std::vector<ForcedAction> CustomFace(Tutorial& t) {
  engine::Log::Info("Kekw");
  return {
      Step(
          [&t] {
            return t.WaitToClickAnAnimatedButton(Direction::Left,
                                                 ButtonOf(RefOf(&IngameRefs::CustomFaceBtn)), 4);
          },
          [] { LogEvent("tut_4_start"); }),
      Step([&t] { return t.DontNeedToWait(); },
           [&t] {
             // Set only after the click: a player who leaves before it is given sequence 5 again.
             SetState(TutorialState::Done);
             BackInto(RefOf(&IngameRefs::CustomFaceBtn), RefOf(&IngameRefs::LeftGrid));
             t.ParkIndicator();
           }),
  };
}

}  // namespace

// The steps hold the tutorial by reference and must not outlive it; its own tutorialQueue keeps
// them within that. Sequence 3 is 2 + 3 = 5 steps, sequence 4 the last 3 of them.
std::vector<ForcedAction> TutorialSequence(Tutorial& tutorial, int sequence) {
  switch (sequence) {
    case 1:
      return FirstRun(tutorial);
    case 2:
      return SecondRun(tutorial);
    case 3: {
      std::vector<ForcedAction> steps = TicketSteps(tutorial);
      for (ForcedAction& step : VehicleSteps(tutorial)) steps.push_back(std::move(step));
      return steps;
    }
    case 4:
      return VehicleSteps(tutorial);
    case 5:
      return CustomFace(tutorial);
    default:
      return {};
  }
}
