#pragma once

#include "tools/sfxgen/Synth.h"

// The vehicles' sounds: the engine loop, a hit, a crash, and the cannon's shot.
sfx::Samples VehicleEngine();
sfx::Samples VehicleHit();
sfx::Samples VehicleCrash();
sfx::Samples CanonShoot();
