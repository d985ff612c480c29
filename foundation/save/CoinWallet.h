#pragma once

#include "engine/core/Event.h"
#include "foundation/widgets/CoinLabel.h"

// The player's coins, stored under "Coin". A change is announced with the new count while the
// store still holds the old one, then shown on the coin label, stored, and reported to the
// buyable-item hints.
class CoinWallet {
 public:
  CoinWallet(engine::Event<int>& onCoinChange, CoinLabel& label)
      : onCoinChange_(onCoinChange), label_(label) {}
  CoinWallet(const CoinWallet&) = delete;
  CoinWallet& operator=(const CoinWallet&) = delete;

  // The stored count; a negative one is first rewritten as 0.
  static int Count();
  void SetCount(int value);
  // Pays `price` when the coins cover it; false, with nothing changed, when they do not.
  bool TryPay(int price);

 private:
  engine::Event<int>& onCoinChange_;
  CoinLabel& label_;
};
