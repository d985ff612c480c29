#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"

namespace audio_test {

// A mono clip exactly `seconds` long (8 kHz, so quarter seconds are whole frames).
inline std::shared_ptr<const engine::AudioClip> ClipOf(double seconds, std::string name = "clip") {
  engine::PcmData pcm;
  pcm.channels = 1;
  pcm.frequency = 8000;
  pcm.samples.assign(static_cast<std::size_t>(seconds * 8000), 0);
  return engine::AudioClip::Create(std::move(name), std::move(pcm));
}

// The silent output the current engine's audio runs on.
inline engine::NullAudioBackend& NullOutput() {
  return dynamic_cast<engine::NullAudioBackend&>(engine::AudioSystem::Get().backend());
}

}  // namespace audio_test
