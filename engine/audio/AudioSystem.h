#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

// The engine's sound: the output and the sources that have sounds going. At the end of each
// frame it advances those sources by the frame's real time and lets the output reclaim
// finished voices. The window build adds it on a device:
//   engine.AddSystem(std::make_unique<AudioSystem>(OpenAlBackend::Open()));
// Headless runs and tests need nothing: the first sound adds one on the silent output.
class AudioSystem final : public EngineSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // The current engine's audio; adds one on the null output when there is none yet.
  static AudioSystem& Get();
  // The current engine's audio, or null; never adds one.
  static AudioSystem* Find();

  AudioBackend& backend() const { return *backend_; }

  // Advances `source` every frame from now on, until it has nothing left to play.
  void Track(AudioSource& source);

  void EndOfFrame() override;
  void Shutdown() override;

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Ref<AudioSource>> tracked_;
  float masterGain_ = 1.0f;
};

}  // namespace engine
