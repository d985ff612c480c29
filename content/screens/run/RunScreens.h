#pragma once

// Hangs the run camera and the run's screens (BuildIngameHud) on every build of the scene
// "gameplay" from now on. Once per app run; later calls do nothing.
void RegisterRunScreens();
