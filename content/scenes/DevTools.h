#pragma once

// Adds the developer keys to every later build of the run's scene (the --dev option): P saves
// a screenshot, U switches the HUD (and unlocks every doll and vehicle), B fires an invisible
// bomb, space, W and Q launch the doll. Call after the scenes are registered; once is enough.
void EnableDevTools();
