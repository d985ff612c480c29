#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceSlots.h"

namespace engine {

// The silent output: no device, nothing rendered. It keeps what each voice was told, so
// tests can check what a device would have played.
class NullAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceParams params;
    bool paused = false;
    double offsetSeconds = 0.0;  // where it was started or last sought to
  };

  std::string_view name() const override { return "null"; }
  VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params,
                double offsetSeconds) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Seek(VoiceId voice, double offsetSeconds) override;
  void Stop(VoiceId voice) override { voices_.Free(voice); }
  void Release(VoiceId voice) override { Stop(voice); }  // nothing to play out
  void SetMasterGain(float gain) override { masterGain_ = gain; }

  // Inspection: the voices not yet stopped or released.
  std::vector<Voice> voices();
  float masterGain() const { return masterGain_; }

 private:
  static constexpr std::size_t kMaxVoices = 4096;
  VoiceSlots<Voice> voices_;
  float masterGain_ = 1.0f;
};

}  // namespace engine
