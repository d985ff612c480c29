#pragma once

#include <optional>
#include <string_view>

#include "gameplay/ragdoll/DollSimulateState.h"

// The facts a doll's posture is chosen from, every physics step of the flight.
struct PostureFacts {
  bool headBrokenOrCoreTorn = false;  // "Head" broken, or "Head", "Chest" or "Spine" torn
  bool nearVehicle = false;           // a vehicle part within 5 of the hip
  bool hasHolderJoints = false;       // holder joints were made (broken ones count)
  bool groundAhead = false;           // ground within 3.2 of where the head is heading
  bool grounded = false;
  float hipSpeed = 0.0f;
  float relaxVelocity = 6.0f;
  float hipUpwardSpeed = 0.0f;  // the hip's velocity along +y
};

// The first posture that applies: RELAX once badly hurt, ON_VEHICLE while held near the
// vehicle, GROUND_DEFEND or RELAX near the ground, FLY_UP rising faster than 3, else FLY_DOWN.
DOLL_SIMULATE_STATE ChoosePosture(const PostureFacts& facts);

// The hinge target (degrees) of `part` in the GROUND_DEFEND and FLY_UP postures; none for
// other postures or parts without one.
std::optional<float> PostureTarget(DOLL_SIMULATE_STATE posture, std::string_view part);

// The hinge target (degrees) of `part` in the falling limb cycle, in the first or second half
// of its phase; none for parts without one.
std::optional<float> FlyDownTarget(std::string_view part, bool firstHalf);
