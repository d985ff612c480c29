#pragma once

#include <functional>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GameController;

// The objects of the run scene that other subsystems hang their parts on (the run camera's
// component, the HUD).
struct GameplaySceneObjects {
  engine::GameObject& camera;  // carries the main engine::Camera
  GameController& controller;
};

// The run's world in the scene being built: the services, the time manager, the effect
// spawner, the camera (its clear colour is the backdrop), the background scatterers and the
// run controller with its scene objects. The controller spawns the catalogue's chosen level
// and the run when it starts.
GameplaySceneObjects BuildRunWorld();

// Builds the scene "gameplay": the run's world, then every extension step.
void BuildGameplayScene(engine::Scene& scene);

// Adds a step run at the end of every build of the scene, in the order added.
void ExtendGameplayScene(std::function<void(GameplaySceneObjects&)> step);
