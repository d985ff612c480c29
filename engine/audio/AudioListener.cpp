/*
 * Holds one master volume for the whole process, starting at 1; NaN and infinite values leave it
 * unchanged.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float g_volume = 1.0f;

}  // namespace

float AudioListener::volume() {
  return g_volume;
}

void AudioListener::SetVolume(float volume) {
  if (std::isfinite(volume)) g_volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
