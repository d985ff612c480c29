#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "first_generation_ui/kit/KitTweener.h"

// Plays the tweeners forward one after another, `gap` seconds of real time apart, in list
// order (a tweener gone by then is passed over, its turn kept).
engine::Routine PlayInTurn(std::vector<engine::Ref<KitTweener>> tweeners, float gap);
