/*
 * Reads the standard steady clock as fractional seconds since its epoch.
 */
#include "engine/platform/WallClock.h"

#include <chrono>

namespace engine {

double SteadyWallClock::Seconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
