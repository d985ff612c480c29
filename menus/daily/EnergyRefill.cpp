/*
 * Works out how much energy the time since the stored moment has earned, and how far that moment
 * moves on.
 */
#include "menus/daily/EnergyRefill.h"

#include <algorithm>

namespace energy_refill {

CatchUp AtStart(int storedEnergy, long long since) {
  CatchUp result;
  const int energy = std::clamp(storedEnergy, 0, kMaxEnergy);
  if (since < 0) {
    result.energy = energy;
    result.restamp = true;
    return result;
  }
  // The defaults already hold full energy.
  if (since >= kDay) {
    result.restamp = true;
    return result;
  }
  // With energy 3 and 4000 s, periods is 2, giving energy 5, 400 s into the next period and a
  // stamp moved by 3600.
  const long long periods = since / kPeriod;
  result.energy = static_cast<int>(std::min<long long>(kMaxEnergy, energy + periods));
  result.intoPeriod = since % kPeriod;
  result.advanceStamp = periods * kPeriod;
  return result;
}

}  // namespace energy_refill
