#include <gtest/gtest.h>

#include <cstdint>

#include "gameplay/vehicles/VehiclePoints.h"

namespace {

TEST(VehicleBreakPoints, ScoreTheMassBelowTheForceFloorAndTheExcessAboveIt) {
  struct Case {
    float force;
    float mass;
    std::int64_t points;
  };
  const Case cases[] = {
      {0.0f, 0.5f, 12},      // 12.5 goes to the even 12
      {0.0f, 1.5f, 38},      // 37.5 goes to the even 38
      {5000.0f, 2.0f, 50},   // an ordinary break: the mass alone
      {1.1e9f, 2.0f, 50},    // at the floor: still the mass alone
      {1.2e9f, 2.0f, 2050},  // (10 * 2 + 0.5) * 100
      {0.0f, 0.0f, 0},       // a body-less part scores nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(VehicleBreakPoints(c.force, c.mass), c.points) << c.force << " " << c.mass;
}

}  // namespace
