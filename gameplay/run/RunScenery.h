#pragma once

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine
class GameData;
class GameParticlesManager;
class RandomHexagon;

// What the run scene sets around the run: the backdrop, the background shapes and the shared
// effect sources that kits and traps play through.
struct RunScenery {
  engine::Ref<engine::Camera> Background;  // the backdrop: this camera's clear colour
  engine::Ref<RandomHexagon> hexaLevel1;
  engine::Ref<RandomHexagon> hexaLevel2;
  engine::Ref<RandomHexagon> hexaLevel3;
  engine::Ref<GameParticlesManager> gameParticles;
  engine::Ref<engine::AudioSource> explodeAudio;  // the shared explosion source

  // The stored platform colour on every active "groundCreate" sprite (full opacity) and the
  // stored background colour on the backdrop; a choice the catalogue has no colour for is
  // skipped.
  void Paint(const GameData& catalogue) const;
  // Scatters the three background shapes again.
  void Reposition() const;
};
