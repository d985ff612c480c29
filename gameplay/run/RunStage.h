#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace engine {
class AudioSource;
}

// Where the shared physics classes (kits, explosives) find the run they play in: the
// single-player run controller first, then the versus match (through its seam); with neither
// (the title showcase, a try-on preview) each piece below is skipped rather than failing.
namespace run_stage {

// The shared explosion audio source of the run, or null.
engine::AudioSource* ExplodeAudio();
// Shakes the run's camera (the single-player camera when it stands, else the versus one) for
// `duration` seconds of game time at amplitude `strength`.
void ShakeCamera(float duration, float strength);
// Hides the use-kit button of the single-player run, else of the versus match.
void HideUseKitButton();
// Whether the run is in flight: the single-player state, else the versus state; true with
// neither (a scene without a run always plays).
bool Simulating();
// The particle manager's explosion and meteor effects at `position` (nothing without one).
void ShowExplosion(const glm::vec3& position);
void ShowMeteorEffect(const glm::vec3& position);
// The lower bound of the single-player run's level (units), when a run with a level stands.
std::optional<float> LevelBottom();

}  // namespace run_stage
