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

// Builds the scene "gameplay": the services, the time manager, the effect spawner, the camera
// (its clear colour is the backdrop), the background scatterers, the run controller with its
// scene objects, then every extension step. The controller spawns the catalogue's chosen level and
// the run when it starts.
void BuildGameplayScene(engine::Scene& scene);

// Adds a step run at the end of every build of the scene, in the order added.
void ExtendGameplayScene(std::function<void(GameplaySceneObjects&)> step);
