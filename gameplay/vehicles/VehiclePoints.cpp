/*
 * Turns the breaking force and the part's mass into whole points.
 */
#include "gameplay/vehicles/VehiclePoints.h"

#include <algorithm>

#include "gameplay/run/WholeNumbers.h"

std::int64_t VehicleBreakPoints(float breakForce, float mass) {
  const float overFloor = std::max(breakForce / 10000000.0f - 110.0f, 0.0f);
  // Force 1.2e9 and mass 4 give (10 * 2 + 1) * 100 = 2100.
  const float points = (overFloor * 2.0f + mass * 0.25f) * 100.0f;
  return RoundHalfEven(static_cast<double>(points));
}
