#pragma once

#include <cstdint>

// The points a vehicle part scores when its joint breaks: (max(F / 10,000,000 - 110, 0) * 2 +
// m * 0.25) * 100, in single precision, halves to even. F is the force that broke the joint
// (mass units * game units / s^2), m the mass of the part's body. Ordinary breaks stay far
// under the force floor of 1.1e9 and score m * 25.
std::int64_t VehicleBreakPoints(float breakForce, float mass);
