/*
 * Counts the label from the old coin total to the new one in a coroutine on the host component.
 * Change picks between an instant update and the count, and keeps the handle so that the next
 * change can stop it. `currentCoin` is the total before the change, as both paths add the change
 * to it.
 */
#include "foundation/widgets/CoinLabel.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/wiring/FoundationHooks.h"

namespace {

constexpr float kCoinStep = 0.02f;  // real seconds per label step

}  // namespace

void CoinLabel::Show(int coin) const {
  if (TextLabel* label = text_.get()) label->SetText(std::to_string(coin));
}

void CoinLabel::Change(int coinChange, int currentCoin) {
  host_.StopCoroutine(counting_);
  counting_ = {};
  TextLabel* label = text_.get();
  if (!label) return;
  const engine::GameObject& labelObject = label->gameObject();
  // The label's parent stands for the pane; a label without a parent is its own pane.
  const engine::GameObject* pane = labelObject.parent() ? labelObject.parent() : &labelObject;
  if (!pane->activeInHierarchy()) {
    Show(currentCoin + coinChange);
    return;
  }
  counting_ =
      host_.StartCoroutine(Count(std::abs(coinChange), currentCoin, coinChange > 0 ? 1 : -1));
}

engine::Routine CoinLabel::Count(int coinChange, int currentCoin, int sign) const {
  int shown = currentCoin;
  if (coinChange != 0 && burst_) {
    burst_->Stop();  // a new burst from the start of its cycle
    burst_->Play();
  }
  // Below 10 a tenth would round down to 0, so small changes go coin by coin. A change of 0 leaves
  // the label as it is.
  if (coinChange <= 9) {
    for (int i = 0; i < coinChange; ++i) {
      co_await engine::WaitForSecondsRealtime{kCoinStep};
      shown += sign;
      Show(shown);
    }
    co_return;
  }
  const int tenth = coinChange / 10;
  for (int step = 0; step < 10; ++step) {
    FoundationHooks::playEffect().Invoke("addCoin", 1.0f);
    co_await engine::WaitForSecondsRealtime{kCoinStep};
    // For 47 coins a tenth is 4: nine steps add 36 and the last adds 47 - 36 = 11, so the label
    // ends on the exact total.
    shown += sign * (step < 9 ? tenth : coinChange - 9 * tenth);
    Show(shown);
  }
}
