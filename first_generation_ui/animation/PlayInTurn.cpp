#include "first_generation_ui/animation/PlayInTurn.h"

#include "engine/core/Time.h"

engine::Routine PlayInTurn(std::vector<engine::Ref<KitTweener>> tweeners, float gap) {
  // Each turn is timed from the first, so the waits add no drift of their own.
  const float start = engine::Time::unscaledTime();
  for (std::size_t i = 0; i < tweeners.size(); ++i) {
    const float at = start + gap * static_cast<float>(i);
    if (engine::Time::unscaledTime() < at)
      co_await engine::WaitUntil{[at] { return engine::Time::unscaledTime() >= at; }};
    if (tweeners[i]) tweeners[i]->PlayForward();
  }
}
