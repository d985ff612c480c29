#pragma once

namespace engine {
class AudioSource;
}

// What the shared physics classes (kits, explosives) and the power bar ask of the versus match when
// no single-player run stands. The versus match registers its own through Seam while it lives;
// until then this base answers that no match stands, so those classes play silent and still.
class VersusStage {
 public:
  virtual ~VersusStage() = default;

  // A versus match stands in the scene.
  virtual bool exists() const { return false; }
  // The match is in its SIMULATING state.
  virtual bool simulating() const { return false; }
  // The match's shared explosion audio source, or null.
  virtual engine::AudioSource* explodeAudio() const { return nullptr; }
  // Shakes the versus camera for `duration` seconds of game time at amplitude `strength`.
  virtual void ShakeCamera(float /*duration*/, float /*strength*/) {}
  // Hides the match's use-kit button.
  virtual void HideUseKitButton() {}
  // Launches the player's doll at `power` (0 to 1) from the power bar.
  virtual void LaunchDoll(float /*power*/) {}
};
