#pragma once

#include "engine/core/Prefab.h"

// The effect templates of a run, each a one-shot particle burst: blood of a hit, the blood
// trail of a torn limb, dust of a hard landing, gears of a breaking vehicle joint, a meteor's
// sparks and an explosion (a fire ball with its smoke).
namespace run_effects {
engine::Prefab Blood();
engine::Prefab TearBlood();
engine::Prefab Dust();
engine::Prefab Gears();
engine::Prefab Meteor();
engine::Prefab Explosion();
}  // namespace run_effects
