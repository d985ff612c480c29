#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweener.h"

// The loading bar's flow over a scene load with its activation held: the load waits at 0.9;
// once there, after `waitAtHold` seconds of game time, `runBar` starts the bar's run to full
// and returns it, and the run's end calls the `activate` it was given. A `runBar` with
// nothing to animate calls `activate` at once and returns no tween. Ends when the scene is
// loaded. A run under way is never restarted (a new one would replace it before it
// completes, so the scene would never activate).
using RunBarToFull = std::function<engine::Tweener(std::function<void()> activate)>;
engine::Routine HeldSceneLoad(std::shared_ptr<engine::AsyncOperation> load, float waitAtHold,
                              RunBarToFull runBar);
