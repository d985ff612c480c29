#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceSlots.h"

namespace engine {

struct OpenAlLibrary;

// Sound through OpenAL Soft: one device and context, non-positional sources drawn from a
// pool, and one buffer per clip while the clip lives. One instance at a time (OpenAL has
// one current context per process).
class OpenAlBackend final : public AudioBackend {
 public:
  // The output on the named device (the system's default when null). When no device or
  // context can be had it logs one line and returns the null output: the game runs silent.
  static std::unique_ptr<AudioBackend> Open(const char* deviceName = nullptr);
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  std::string_view name() const override { return "OpenAL"; }
  VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params,
                double offsetSeconds) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Seek(VoiceId voice, double offsetSeconds) override;
  void Stop(VoiceId voice) override;
  void Release(VoiceId voice) override;
  void SetMasterGain(float gain) override;
  void Update() override;

 private:
  struct Device;
  struct Voice {
    unsigned source = 0;
    std::shared_ptr<const AudioClip> clip;  // kept while the device reads its buffer
  };
  struct Buffer {
    unsigned id = 0;
    std::weak_ptr<const AudioClip> clip;
  };

  explicit OpenAlBackend(std::unique_ptr<Device> device);
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
  unsigned TakeSource();
  void Recycle(Voice& voice);
  // Logs and clears a pending OpenAL error; true when there was one.
  bool Failed(const char* what);

  static constexpr std::size_t kMaxSources = 128;

  std::unique_ptr<Device> device_;
  const OpenAlLibrary& al_;
  VoiceSlots<Voice> voices_;
  std::vector<Voice> draining_;  // released, playing out
  std::vector<unsigned> spare_;  // sources ready for reuse
  std::size_t sourceCount_ = 0;
  std::unordered_map<std::uint64_t, Buffer> buffers_;  // by clip uid
  bool warnedFull_ = false;
};

}  // namespace engine
