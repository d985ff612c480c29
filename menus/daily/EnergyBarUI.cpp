/*
 * Credits energy for the time the player was away, then shows it and refills it while running. Two
 * clocks work together: a saved date stamp that outlasts a restart, and StartTimeResetEnergy on
 * the engine's unscaled time, which drives the visible countdown. Start carries the first over
 * into the second before SetEnergyTxt shows anything. Below the maximum, SetEnergyTxt starts
 * Timer, which adds a point for each full period and ends when the energy is full.
 */
#include "menus/daily/EnergyBarUI.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/save/codec/DeviceDateTimeText.h"
#include "foundation/save/codec/LocalClock.h"
#include "foundation/widgets/TimeProcess.h"
#include "menus/daily/EnergyRefill.h"

namespace {

// The stored moment; missing or unreadable, now.
LocalDateTime StoredStamp() {
  // Falling back to now makes the time away about zero when there is no usable stamp.
  const auto stamp =
      ParseDeviceDateTime(engine::PlayerPrefs::GetString(EnergyBarUI::kStampKey, ""));
  return stamp ? *stamp : LocalClock::LocalNow();
}

void Stamp(const LocalDateTime& moment) {
  engine::PlayerPrefs::SetString(EnergyBarUI::kStampKey, FormatDeviceDateTime(moment));
}

LocalDateTime Later(const LocalDateTime& moment, long long seconds) {
  return LocalDateTime::FromTimePoint(moment.ToTimePoint() + std::chrono::seconds(seconds));
}

}  // namespace

void EnergyBarUI::Start() {
  PlayerPersistentData* store = PlayerPersistentData::instance();
  if (!store) return;
  const LocalDateTime stamp = StoredStamp();
  const auto catchUp = energy_refill::AtStart(store->Energy(), LocalClock::SecondsSince(stamp));
  store->SetEnergy(catchUp.energy);
  // The start is set back by the seconds already spent in the current period, so Timer carries on
  // from there: 100 seconds in, at engine time 5, gives a start of -95.
  if (catchUp.energy < energy_refill::kMaxEnergy)
    store->StartTimeResetEnergy =
        engine::Time::unscaledTime() - static_cast<float>(catchUp.intoPeriod);
  if (catchUp.restamp) {
    Stamp(LocalClock::LocalNow());
  } else if (catchUp.advanceStamp > 0) {
    // The stamp moves on from its old value and not to now, so seconds beyond advanceStamp still
    // count at the next start.
    Stamp(Later(stamp, catchUp.advanceStamp));
  }
  started_ = true;
  SetEnergyTxt();
}

void EnergyBarUI::OnEnable() {
  // Before Start has done its catch-up the stored energy is out of date, so an earlier enable
  // shows nothing.
  if (started_) SetEnergyTxt();
}

void EnergyBarUI::OnDisable() {
  // A routine cut short does not reach the line at the end of Timer that clears this flag.
  timerRunning_ = false;  // its routines end with it
}

void EnergyBarUI::SetEnergyTxt() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  const int energy = store ? store->Energy() : energy_refill::kMaxEnergy;
  if (energyTxt) energyTxt->text = std::to_string(energy);
  if (energy < energy_refill::kMaxEnergy) {
    if (addEnergy) addEnergy->SetActive(true);
    RestartTimer();
  } else {
    if (addEnergy) addEnergy->SetActive(false);
    if (energyTimeTxt) energyTimeTxt->text = engine::TextLanguage::Translate("Full");
  }
}

void EnergyBarUI::RestartTimer() {
  // Stopping the previous routine first keeps a single Timer running, however often SetEnergyTxt
  // is called.
  StopCoroutine(timer_);
  timer_ = StartCoroutine(Timer());
}

void EnergyBarUI::ShowFull() {
  const PlayerPersistentData* store = PlayerPersistentData::instance();
  if (energyTimeTxt) energyTimeTxt->text = engine::TextLanguage::Translate("Full");
  if (energyTxt) energyTxt->text = std::to_string(store ? store->Energy() : 5);
}

engine::Routine EnergyBarUI::Timer() {
  timerRunning_ = true;
  while (true) {
    PlayerPersistentData* store = PlayerPersistentData::instance();
    if (!store) break;
    // Energy lives in the store and can be filled from elsewhere between two passes, so it is read
    // again each time.
    if (store->Energy() >= energy_refill::kMaxEnergy) {
      if (addEnergy) addEnergy->SetActive(false);
      ShowFull();
      break;
    }
    const float into = engine::Time::unscaledTime() - store->StartTimeResetEnergy;
    if (into >= static_cast<float>(energy_refill::kPeriod)) {
      // The new period starts now, so one pass adds at most one point.
      store->StartTimeResetEnergy = engine::Time::unscaledTime();
      store->SetEnergy(store->Energy() + 1);
      // The point is stamped, so a restart does not credit it again.
      Stamp(LocalClock::LocalNow());
      if (energyTxt) energyTxt->text = std::to_string(store->Energy());
      // Testing again right after the gain shows the full state at once instead of a second later.
      if (store->Energy() >= energy_refill::kMaxEnergy) {
        if (addEnergy) addEnergy->SetActive(false);
        ShowFull();
        break;
      }
    } else if (energyTimeTxt) {
      energyTimeTxt->text = TimeProcess::ConvertSecondToMinute(
          static_cast<double>(energy_refill::kPeriod) - static_cast<double>(into));
    }
    // The wait runs on real time like unscaledTime above, so refilling goes on while game time is
    // paused.
    co_await engine::WaitForSecondsRealtime{1.0f};
  }
  timerRunning_ = false;
}
