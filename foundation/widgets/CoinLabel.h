#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/widgets/TextLabel.h"

// The coin pane's count. While the pane is hidden a change shows at once; while it is visible
// the label counts to the new value in steps of 0.02 s real time after the coin burst: one
// coin a step for up to 9 coins, else ten steps of a tenth each (the last takes the rest),
// each with the add-coin sound. A new change stops the running count. The label and burst are
// read through the references given (their owner's fields); the count runs on `host`.
class CoinLabel {
 public:
  CoinLabel(engine::Component& host, const engine::Ref<TextLabel>& text,
            const engine::Ref<engine::ParticleSystem>& burst)
      : host_(host), text_(text), burst_(burst) {}
  CoinLabel(const CoinLabel&) = delete;
  CoinLabel& operator=(const CoinLabel&) = delete;

  // Shows `coin` at once.
  void Show(int coin) const;
  // Shows the change by `coinChange` from `currentCoin`.
  void Change(int coinChange, int currentCoin);

 private:
  engine::Routine Count(int coinChange, int currentCoin, int sign) const;

  engine::Component& host_;
  const engine::Ref<TextLabel>& text_;
  const engine::Ref<engine::ParticleSystem>& burst_;
  engine::RoutineHandle counting_;
};
