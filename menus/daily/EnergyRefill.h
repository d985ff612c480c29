#pragma once

// The energy's refill rule apart from its bar: one point per period below the full count,
// everything after a day away.
namespace energy_refill {

inline constexpr int kMaxEnergy = 5;
inline constexpr long long kPeriod = 1800;  // seconds per point
inline constexpr long long kDay = 86400;

// The catch-up when the bar starts, from the stored energy and the whole seconds since the
// stored moment (below 0, after the clock was set back, counts as 0).
struct CatchUp {
  int energy = kMaxEnergy;     // within 0..kMaxEnergy
  long long intoPeriod = 0;    // seconds already run of the current period
  long long advanceStamp = 0;  // seconds to move the stored moment on (periods credited)
  bool restamp = false;        // store now as the moment (a day's refill or a stamp ahead)
};
CatchUp AtStart(int storedEnergy, long long secondsSinceStamp);

}  // namespace energy_refill
