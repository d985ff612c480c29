#pragma once

namespace engine {
class Scene;
}  // namespace engine

// Builds the scene "OnlineFake": the services, the versus time manager, the effect spawner,
// the camera that follows either doll, the versus controller with its scene objects and the
// versus canvas. The controller spawns the catalogue's chosen level and the match when it
// starts.
void BuildVersusScene(engine::Scene& scene);

// Adds "OnlineFake" to the build list and opens the menu's versus door (the opponent search).
void RegisterVersus();
