#pragma once

#include <cstdint>
#include <optional>

// Air time and flips of one flight, and the points each award is worth.
struct FlightTally {
  float startAirTime = 0.0f;  // start of the current half-second air window, game seconds
  int airCount = 0;           // air awards since the doll last left the ground
  float rotation = 0.0f;      // spin of the hip toward the next flip (radians per second, summed)
  float TotalAirTime = 0.0f;  // seconds
  float TotalFlipCount = 0.0f;

  // One physics step of `step` seconds ending at game time `now`: leaving the ground opens a
  // window, and every half second in the air is worth (airCount + 1) * 100 points (returned).
  std::optional<int> CountAir(bool wasGrounded, bool grounded, float now, float step);
  // Sums the hip's angular velocity; past a full turn the flip is worth (flips + 1) * 200 points
  // (returned) and the sum starts over.
  std::optional<std::int64_t> CountFlips(float angularVelocity);
};
