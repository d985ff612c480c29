#pragma once

#include "engine/core/Prefab.h"

struct VehicleRow;

// The template of one vehicle of the table: its parts as kinematic bodies with colliders,
// joints (fixed, or hinges for the wheels) and pictures, the engine loop on its first part, the
// hit and crash sounds each part gets, and the Vehicle of its kind with the row's values.
engine::Prefab VehicleTemplate(const VehicleRow& row);
