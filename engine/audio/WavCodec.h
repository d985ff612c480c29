#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Interleaved signed 16-bit samples: what a clip holds and what our WAV files store.
struct PcmData {
  int channels = 1;                   // 1 mono, 2 stereo
  int frequency = 22050;              // frames per second
  std::vector<std::int16_t> samples;  // channels × frames, interleaved

  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// RIFF/WAVE reading and writing. Plain functions of bytes, so tools use them too.
class WavCodec {
 public:
  // Reads a PCM WAV file (8-bit unsigned or 16-bit signed, mono or stereo; 8-bit is widened
  // to 16). Anything else, short or damaged yields nothing and a reason in `error`.
  static std::optional<PcmData> Decode(std::span<const std::uint8_t> bytes, std::string& error);
  // Writes 16-bit PCM with the canonical 44-byte header.
  static std::vector<std::uint8_t> Encode(const PcmData& pcm);
};

}  // namespace engine
