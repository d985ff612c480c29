/*
 * Writes the saved coin count, 0 when none is stored, into the label at each enable.
 */
#include "foundation/CoinPane.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/ServiceSlot.h"

CoinPane* CoinPane::instance() {
  return ServiceSlot<CoinPane>::FindOrAdopt();
}

void CoinPane::OnEnable() {
  if (coinText) coinText->SetText(std::to_string(engine::PlayerPrefs::GetInt("Coin", 0)));
}
