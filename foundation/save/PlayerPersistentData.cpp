/*
 * Brings up the saved-state component and holds the operations that are more than a plain read or
 * write. Awake claims the service slot and shows the stored coins; Start then reschedules
 * reminders, sets the date and loads the daily-deal flags. Those flags are kept in memory as well
 * as in the store, so a change to the array lasts only once SaveDailyDeal runs.
 */
#include "foundation/save/PlayerPersistentData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/save/Reminders.h"
#include "foundation/save/codec/LocalClock.h"
#include "foundation/widgets/CoinPane.h"
#include "foundation/wiring/FoundationHooks.h"
#include "foundation/wiring/ServiceSlot.h"

PlayerPersistentData* PlayerPersistentData::instance() {
  return ServiceSlot<PlayerPersistentData>::FindOrAdopt();
}

void PlayerPersistentData::Awake() {
  // An object that fails to claim the slot stops here and leaves the coin label alone.
  if (!ServiceSlot<PlayerPersistentData>::Claim(*this, true)) return;
  if (CoinPane* pane = CoinPane::instance()) {
    coinTxt = pane->coinText;
  } else {
    engine::Log::Warning("PlayerPersistentData: no coin pane in the loaded scenes");
  }
  // This comes after the label is taken from the pane, so the first count has somewhere to appear.
  SetCoinTxt(Coin());
}

void PlayerPersistentData::Start() {
  Reminders::Reschedule();
  today = LocalClock::LocalNow().date();
  LoadDailyDeal();
}

// ---- daily deal -------------------------------------------------------------------------

void PlayerPersistentData::LoadDailyDeal() {
  const auto stored = ReadKey(player_keys::DailyDealBought);
  // The sizes must match before the copy, which would otherwise run past the four flags or leave
  // some unset. A stored list of 3 or 5 is replaced by four zeros.
  if (stored.size() != dailyDealBought.size()) {
    ResetDailyDeal();
    return;
  }
  std::copy(stored.begin(), stored.end(), dailyDealBought.begin());
}

void PlayerPersistentData::SaveDailyDeal() {
  WriteKey(player_keys::DailyDealBought,
           std::vector<std::int32_t>(dailyDealBought.begin(), dailyDealBought.end()));
}

void PlayerPersistentData::ResetDailyDeal() {
  dailyDealBought.fill(0);
  SaveDailyDeal();
}

// ---- values with rules of their own -----------------------------------------------------

int PlayerPersistentData::Energy() const {
  return ReadKey(player_keys::Energy);
}
void PlayerPersistentData::SetEnergy(int value) {
  WriteKey(player_keys::Energy, std::min(value, MAX_ENERGY));
}

std::string PlayerPersistentData::Name() const {
  if (std::string name = ReadKey(player_keys::Name); !name.empty()) return name;
  // The made-up name is not stored, so a caller that needs the same one twice must keep it or pass
  // it to SetName.
  return "player" + std::to_string(engine::Random::Range(1000000, 9999999));
}
void PlayerPersistentData::SetName(std::string_view name) {
  WriteKey(player_keys::Name, std::string(name));
}

bool PlayerPersistentData::firstTime() {
  if (ReadKey(player_keys::FirstTime) != 0) return false;
  // The flag is spent by asking: a second caller in the same run already gets false, so share the
  // first answer.
  WriteKey(player_keys::FirstTime, 1);
  return true;
}

::TutorialState PlayerPersistentData::TutorialState() const {
  return static_cast<::TutorialState>(ReadKey(player_keys::TutorialState));
}
void PlayerPersistentData::SetTutorialState(::TutorialState state) {
  WriteKey(player_keys::TutorialState, static_cast<int>(state));
}
