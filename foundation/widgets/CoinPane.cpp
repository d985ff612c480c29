#include "foundation/widgets/CoinPane.h"

#include <algorithm>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/wiring/ServiceSlot.h"

CoinPane* CoinPane::instance() {
  return ServiceSlot<CoinPane>::FindOrAdopt();
}

void CoinPane::OnEnable() {
  // A negative stored count reads as 0, as the player data store reads it.
  if (coinText)
    coinText->SetText(std::to_string(std::max(engine::PlayerPrefs::GetInt("Coin", 0), 0)));
}
