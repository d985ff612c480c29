#pragma once

#include "content/scenes/RunWorld.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine
class GameParticlesManager;

// What the run scene and the versus scene set up alike: the persistent services, the game's
// layers, the world's gravity and the catalogue's run templates.
RunWorld PrepareRunStage();

// The stage objects both scenes build after their time manager: the particles manager with the
// run's effects, the main camera at the world's size and the explosions' audio source.
struct RunStage {
  GameParticlesManager& particles;
  engine::GameObject& cameraObject;
  engine::Camera& camera;
  engine::AudioSource& explodeAudio;
};
RunStage BuildRunStage(const RunWorld& world);
