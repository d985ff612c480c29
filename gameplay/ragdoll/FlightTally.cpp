/*
 * Turns ground contact and spin into rising point awards, with running sums kept between calls.
 */
#include "gameplay/ragdoll/FlightTally.h"

#include <cmath>

#include "gameplay/run/WholeNumbers.h"

namespace {

constexpr float kAirWindow = 0.5f;    // seconds per air award
constexpr float kFlipAngle = 360.0f;  // summed angular velocity per flip

}  // namespace

std::optional<int> FlightTally::CountAir(bool wasGrounded, bool grounded, float now, float step) {
  if (wasGrounded && grounded) return std::nullopt;
  if (wasGrounded) {
    startAirTime = now;
    airCount = 0;
  }
  if (grounded) return std::nullopt;
  std::optional<int> award;
  // Leaving the ground at 10.0, the first step past 10.5 pays 100 and opens a new window there;
  // the next award pays 200.
  if (now - startAirTime > kAirWindow) {
    startAirTime = now;
    award = (airCount + 1) * 100;
    ++airCount;
  }
  TotalAirTime += step;
  return award;
}

std::optional<std::int64_t> FlightTally::CountFlips(float angularVelocity) {
  rotation += angularVelocity;
  // Spin either way counts, but opposite spins cancel: 37 calls at 10 sum to 370 and flip, 36 do
  // not.
  if (std::fabs(rotation) <= kFlipAngle) return std::nullopt;
  rotation = 0.0f;
  const std::int64_t award = RoundHalfEven((TotalFlipCount + 1.0f) * 200.0f);
  TotalFlipCount += 1.0f;
  return award;
}
