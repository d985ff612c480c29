#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;

// A handle to one sound being played by an output: index and generation, so a handle kept
// past the sound's end is detectably stale. 0 is none.
using VoiceId = std::uint32_t;

// How a voice sounds; pushed again whenever a source changes it.
struct VoiceParams {
  float gain = 1.0f;   // linear, 0 silent
  float pitch = 1.0f;  // playback rate, 0 holds still
  bool loop = false;
};

// Where sound goes: a sound device (OpenAL) or nothing (the null output of headless runs and
// tests). Outputs only render; what is playing and for how long is tracked by AudioSource
// on the engine's real clock, so game logic behaves the same on every output. Stale or zero
// voice handles are ignored by every call. Main thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // "OpenAL" or "null".
  virtual std::string_view name() const = 0;

  // Starts `clip` `offsetSeconds` into it; 0 when no voice can be had (the sound is then not
  // heard, but its source still counts it as playing).
  virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params,
                        double offsetSeconds) = 0;
  virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Seek(VoiceId voice, double offsetSeconds) = 0;
  // Silences the voice at once; the handle is stale afterwards.
  virtual void Stop(VoiceId voice) = 0;
  // Lets the voice play out what is left (no cut-off click); the handle is stale afterwards.
  virtual void Release(VoiceId voice) = 0;
  // The gain applied over every voice (the listener's volume).
  virtual void SetMasterGain(float gain) = 0;
  // Once per frame: reclaims voices that have played out.
  virtual void Update() {}
};

}  // namespace engine
