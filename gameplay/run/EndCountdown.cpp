/*
 * Runs the countdown as a routine on the host, with counting_ and counter_ shared by Start and
 * Stop.
 */
#include "gameplay/run/EndCountdown.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/widgets/TextLabel.h"
#include "foundation/wiring/FoundationHooks.h"

void EndCountdown::Start() {
  // The flag stays set after the countdown has run out, so a new one needs a Stop first.
  if (counting_) return;
  counting_ = true;
  ShowLabel(true);
  host_.StopCoroutine(counter_);
  counter_ = host_.StartCoroutine(CountDown());
}

void EndCountdown::Stop() {
  host_.StopCoroutine(counter_);
  counter_ = {};
  counting_ = false;
  ShowLabel(false);
}

void EndCountdown::ShowLabel(bool shown) const {
  if (TextLabel* label = lbCount.get()) label->gameObject().SetActive(shown);
}

engine::Routine EndCountdown::CountDown() {
  auto show = [this](const char* text) {
    if (TextLabel* label = lbCount.get()) label->SetText(text);
  };
  show("");
  co_await engine::WaitForSeconds{1.0f};
  for (const char* text : {"3", "2", "1"}) {
    FoundationHooks::playEffect().Invoke("countDown", 1.0f);
    show(text);
    co_await engine::WaitForSeconds{1.0f};
  }
  ShowLabel(false);
  // Comes last because the callback may itself call Stop, as the controller's endGame does.
  if (finished_) finished_();
}
