#include "content/scenes/AutoLauncher.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/screens/UIScene.h"
#include "foundation/widgets/AnimatedButton.h"
#include "foundation/wiring/ServiceSlot.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/IngameRefs.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/Recycled_IngameShopUI.h"
#include "gameplay/screens/RunResultScreen.h"
#include "gameplay/screens/SwingingPowerBar.h"
#include "gameplay/screens/WatchForFreeTrialItem.h"
#include "gameplay/tutorial/Tutorial.h"
#include "menus/rate/RatePanel.h"

namespace {

// Progress goes to the standard output, not the log: the boot flow turns the log off, and
// scripts that drive the window read these lines.
template <class... Args>
void Say(fmt::format_string<Args...> format, Args&&... args) {
  std::fputs(("auto launch: " + fmt::format(format, std::forward<Args>(args)...) + "\n").c_str(),
             stdout);
  std::fflush(stdout);
}

std::optional<glm::vec2> CentreOf(const engine::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  const auto* rect = object->GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  return rect->worldRect().center();
}

// The button the tutorial has lifted above its dimmed layer, while the layer blocks the
// screen (the power bar's launch is a list item, pressed as every launch is).
engine::GameObject* TutorialButton() {
  const Tutorial* tutorial = engine::FindObjectOfType<Tutorial>();
  const engine::Image* layer = tutorial ? tutorial->bg.get() : nullptr;
  const engine::Transform* box = tutorial ? tutorial->showerBox.get() : nullptr;
  if (!layer || !layer->raycastTarget || !box) return nullptr;
  for (int i = 0; i < box->childCount(); ++i) {
    engine::GameObject& lifted = box->GetChild(i)->gameObject();
    if (lifted.activeInHierarchy() && lifted.GetComponent<AnimatedButton>()) return &lifted;
  }
  return nullptr;
}

// The claim button of the run's reward popup once it has popped in (not while it closes).
const engine::GameObject* PrizeClaim() {
  const IngameRefs* refs = ServiceSlot<IngameRefs>::FindOrAdopt();
  const ClaimPopUp_DataLoad* claim = refs ? refs->claim.get() : nullptr;
  if (!claim || !claim->gameObject().activeInHierarchy() || !claim->claimedButton) return nullptr;
  // The popup's body pops in and out by its scale within the popup.
  const engine::GameObject& button = claim->claimedButton->gameObject();
  const float popup = claim->transform().lossyScale().x;
  return popup > 0.0f && button.transform().lossyScale().x > 0.99f * popup ? &button : nullptr;
}

// The rate popup while it shows.
const RatePanel* ShownRatePanel() {
  const RatePanel* rate = ServiceSlot<RatePanel>::registered();
  return rate && rate->gameObject().activeInHierarchy() ? rate : nullptr;
}

// The rate popup's decline button once it has popped in after its delay.
const engine::GameObject* RateDecline() {
  const RatePanel* rate = ShownRatePanel();
  if (!rate || !rate->DeclineBtn) return nullptr;
  const engine::Transform& decline = *rate->DeclineBtn;
  return decline.lossyScale().x > 0.99f * rate->transform().lossyScale().x ? &decline.gameObject()
                                                                           : nullptr;
}

// The close button of the run's item picker while it shows.
const engine::GameObject* PickerClose() {
  const Recycled_IngameShopUI* picker = Recycled_IngameShopUI::Instance();
  const UIScene* pane = picker ? picker->ingameShopPane.get() : nullptr;
  if (!pane || !pane->gameObject().activeInHierarchy()) return nullptr;
  const engine::Transform* close = pane->transform().FindDeep("Close");
  return close ? &close->gameObject() : nullptr;
}

}  // namespace

void AutoLauncher::Tap(glm::vec2 at) {
  press_ = at;
  engine::Input::MouseMove(press_);
  engine::Input::MouseButtonDown(0, press_);
  releasing_ = true;
  since_ = 0.0f;
}

bool AutoLauncher::FollowTutorial() {
  engine::GameObject* lifted = TutorialButton();
  for (const engine::GameObject* control :
       {PrizeClaim(), PickerClose(), static_cast<const engine::GameObject*>(lifted)})
    if (const auto at = CentreOf(control)) {
      Say("tapping {}", control->name());
      Tap(*at);
      // Some of the tutorial's controls lead to the menu (home, the custom faces).
      if (control == lifted) sentToMenu_ = true;
      return true;
    }
  return false;
}

void AutoLauncher::Update() {
  since_ += engine::Time::unscaledDeltaTime();
  if (std::exchange(releasing_, false)) {  // a tap's release comes a frame after its press
    engine::Input::MouseButtonUp(0, press_);
    return;
  }
  const GameController* run = GameController::instance();
  const IngameUIController* hud = IngameUIController::Instance();
  const SwingingPowerBar* bar = hud ? hud->pBar.get() : nullptr;
  const LoadUIAsync* loader = LoadUIAsync::instance();
  switch (step_) {
    case Step::WaitReady: {
      // Sent to the menu by the tutorial with runs left: the same level again.
      if (sentToMenu_ && !run && !(loader && loader->loading()) &&
          engine::SceneManager::GetActiveScene().name() == "menu") {
        if (LoadUIAsync* menuLoader = LoadUIAsync::instance()) {
          Say("back in the menu; playing the level again");
          sentToMenu_ = false;
          menuLoader->LoadGameplay();
        }
        return;
      }
      if (run && !(loader && loader->loading()) && since_ >= settleSeconds && FollowTutorial())
        return;
      const bool ready = run && bar && bar->dismount && bar->dismount->activeInHierarchy() &&
                         run->State() == GAMESTATE::PREGAME_READY && !(loader && loader->loading());
      if (!ready) {
        since_ = 0.0f;
        return;
      }
      if (since_ < settleSeconds) return;
      // A free-trial offer covers the run: turned down, as a player who came to play does.
      if (WatchForFreeTrialItem* offer = WatchForFreeTrialItem::instance();
          offer && offer->popUp && offer->popUp->gameObject().activeSelf()) {
        offer->ClickNo();
        since_ = 0.0f;
        return;
      }
      const auto* rect = bar->dismount->GetComponent<engine::RectTransform>();
      if (!rect) return;
      press_ = rect->worldRect().center();
      engine::Input::MouseMove(press_);
      engine::Input::MouseButtonDown(0, press_);
      Say("pressing at ({}, {})", press_.x, press_.y);
      step_ = Step::Hold;
      return;
    }
    case Step::Hold:
      if (!bar) return;
      if (bar->down && bar->Value() + 1e-4f < power) return;
      if (!bar->down && run && run->State() == GAMESTATE::PREGAME_READY && power > 0.0f) return;
      engine::Input::MouseButtonUp(0, press_);
      Say("released at power {}", bar->Value());
      step_ = Step::WaitEnd;
      return;
    case Step::WaitEnd: {
      const RunResultScreen* screen = hud ? hud->endgameController.get() : nullptr;
      const bool done = screen && screen->paid() && screen->tomenuButton &&
                        screen->tomenuButton->activeInHierarchy();
      if (!done) {
        // A tutorial prize comes before the end screen.
        if (!PrizeClaim())
          since_ = 0.0f;
        else if (since_ >= settleSeconds)
          FollowTutorial();
        return;
      }
      if (since_ < quitSeconds) return;
      // The rate popup covers the end screen: declined, as a player who came to play does.
      if (ShownRatePanel()) {
        if (const auto at = CentreOf(RateDecline())) {
          Say("declining the rate popup");
          Tap(*at);
        }
        return;
      }
      ++played_;
      // The tutorial asks for the home button: the run ends in the menu.
      if (const auto home = CentreOf(TutorialButton()); home && played_ < runs) {
        Say("run {} of {} has ended; the tutorial goes home", played_, runs);
        Tap(*home);
        sentToMenu_ = true;
        step_ = Step::WaitReady;
        return;
      }
      const auto* replay = screen->replayButton && screen->replayButton->activeInHierarchy()
                               ? screen->replayButton->GetComponent<engine::RectTransform>()
                               : nullptr;
      if (played_ < runs && replay) {
        Say("run {} of {} has ended; replaying", played_, runs);
        press_ = replay->worldRect().center();
        engine::Input::MouseMove(press_);
        engine::Input::MouseButtonDown(0, press_);
        step_ = Step::Replay;
        return;
      }
      if (played_ < runs)
        Say("the end screen shows no replay button; stopping after {} runs", played_);
      Say("the run has ended; quitting");
      engine::Application::Quit();
      step_ = Step::Quit;
      return;
    }
    case Step::Replay:  // released a frame after the press, so the button sees a click
      engine::Input::MouseButtonUp(0, press_);
      step_ = Step::WaitReady;
      since_ = 0.0f;
      return;
    case Step::Quit:
      return;
  }
}
