#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/WavCodec.h"

namespace engine {

// A sound as 16-bit PCM. Clips are immutable and shared (std::shared_ptr): sources and the
// output keep what they play alive. A clip of a WAV file knows its layout from the file's
// chunk headers and reads its samples when they are first asked for, so sounds that are never
// played (a headless run plays none) are never read.
class AudioClip {
  struct Key {};  // only the factories below construct clips

 public:
  AudioClip(Key, std::string name, PcmData pcm);
  AudioClip(Key, std::string name, std::string file, const WavLayout& layout);

  // A clip of the given samples; null when there are none or the layout is not mono/stereo.
  static std::shared_ptr<const AudioClip> Create(std::string name, PcmData pcm);
  // A clip from the bytes of a WAV file; null with one log line when they are not a PCM WAV.
  static std::shared_ptr<const AudioClip> FromWav(std::span<const std::uint8_t> bytes,
                                                  std::string name);
  // The WAV file at `path`; null with one log line when it is missing or bad.
  static std::shared_ptr<const AudioClip> LoadWav(const std::string& path);
  // The content sound `name` (content/sounds/<name>.wav, as "Ouch"); a clip still in use
  // is shared rather than read again. Null with one log line when missing or bad.
  static std::shared_ptr<const AudioClip> Load(std::string_view name);

  const std::string& name() const { return name_; }
  // Seconds of sound at pitch 1.
  float length() const;
  double lengthAsDouble() const { return static_cast<double>(frames_) / pcm_.frequency; }
  // Frames (samples per channel).
  int samples() const { return frames_; }
  int channels() const { return pcm_.channels; }
  int frequency() const { return pcm_.frequency; }
  // Interleaved samples, channels × samples() (read from the file on the first call).
  std::span<const std::int16_t> data() const;
  // Unique in this process for the clip's lifetime and after (output buffers are keyed by it).
  std::uint64_t uid() const { return uid_; }

 private:
  // The WAV file at `path` as a clip named `name`; null with one log line when it is no PCM
  // WAV file we play.
  static std::shared_ptr<const AudioClip> OpenWav(const std::string& path, std::string name);

  std::string name_;
  std::string file_;  // where the samples are read from on first use; empty when held
  WavLayout layout_;
  mutable std::once_flag read_;
  mutable PcmData pcm_;
  int frames_ = 0;
  std::uint64_t uid_ = 0;
};

}  // namespace engine
