#pragma once

// The run's ways out of its scene.
class GameData;

namespace RunNavigation {

// Time scale 1 and the 0.02 s step, the free trial over, and the gameplay scene loaded again
// (asynchronously: the caller sets up the current scene meanwhile).
void ReloadGameplay(GameData* catalogue);
// Time back to normal, then the menu scene on its hub or, with `levelList`, its level list.
void ToMenu(GameData* catalogue, bool levelList);
// The menu scene on its custom-face screen.
void ToCustomFace(GameData* catalogue);

}  // namespace RunNavigation
