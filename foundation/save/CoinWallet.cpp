/*
 * Reads, changes and spends the stored coin count; payments go through SetCount, so they are
 * announced like other changes.
 */
#include "foundation/save/CoinWallet.h"

#include <algorithm>
#include <limits>

#include "foundation/save/PlayerKeys.h"
#include "foundation/wiring/FoundationHooks.h"

int CoinWallet::Count() {
  const int coin = ReadKey(player_keys::Coin);
  if (coin >= 0) return coin;
  WriteKey(player_keys::Coin, 0);
  return 0;
}

void CoinWallet::SetCount(int value) {
  // Read before the write, because the label needs the replaced count: going from 100 to 40 passes
  // -60 and 100.
  const int old = Count();
  onCoinChange_.Invoke(value);
  // Wide arithmetic: a change across the whole int range must not overflow.
  const long long change = static_cast<long long>(value) - old;
  constexpr long long kMax = std::numeric_limits<int>::max();
  label_.Change(static_cast<int>(std::clamp(change, -kMax, kMax)), old);
  WriteKey(player_keys::Coin, value);
  FoundationHooks::coinsStored().Invoke();
}

bool CoinWallet::TryPay(int price) {
  const int coin = Count();
  if (coin < price) return false;
  SetCount(coin - price);
  return true;
}
