#pragma once

namespace engine {
class GameObject;
}

// Hangs the run camera and the run's screens (BuildIngameHud) on every build of the scene
// "gameplay" from now on. Once per app run; later calls do nothing.
void RegisterRunScreens();

// The run camera on the scene's camera object: it follows and frames the doll.
void AddRunCamera(engine::GameObject& camera);
