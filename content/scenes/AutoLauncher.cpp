#include "content/scenes/AutoLauncher.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Input.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/LoadUIAsync.h"
#include "gameplay/run/GameController.h"
#include "gameplay/screens/IngameUIController.h"
#include "gameplay/screens/RunResultScreen.h"
#include "gameplay/screens/SwingingPowerBar.h"
#include "gameplay/screens/WatchForFreeTrialItem.h"

namespace {

// Progress goes to the standard output, not the log: the boot flow turns the log off, and
// scripts that drive the window read these lines.
template <class... Args>
void Say(fmt::format_string<Args...> format, Args&&... args) {
  std::fputs(("auto launch: " + fmt::format(format, std::forward<Args>(args)...) + "\n").c_str(),
             stdout);
  std::fflush(stdout);
}

}  // namespace

void AutoLauncher::Update() {
  since_ += engine::Time::unscaledDeltaTime();
  const GameController* run = GameController::instance();
  const IngameUIController* hud = IngameUIController::Instance();
  const SwingingPowerBar* bar = hud ? hud->pBar.get() : nullptr;
  const LoadUIAsync* loader = LoadUIAsync::instance();
  switch (step_) {
    case Step::WaitReady: {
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
        since_ = 0.0f;
        return;
      }
      if (since_ < quitSeconds) return;
      ++played_;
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
