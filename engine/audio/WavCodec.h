#pragma once

#include <cstdint>
#include <functional>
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

// Where the samples of a PCM WAV file lie and how they are laid out.
struct WavLayout {
  int channels = 1;
  int frequency = 22050;
  int bits = 16;  // 8 (unsigned) or 16 (signed)
  std::uint64_t dataOffset = 0;
  std::uint64_t dataSize = 0;

  // The samples of the whole frames the data chunk holds.
  std::size_t samples() const;
};

// Puts the `size` bytes at `offset` of a file into `out`; false when they cannot be read.
using WavReader =
    std::function<bool(std::uint64_t offset, std::size_t size, std::vector<std::uint8_t>& out)>;

// RIFF/WAVE reading and writing. Plain functions of bytes, so tools use them too.
class WavCodec {
 public:
  // The layout of a PCM WAV file of `fileSize` bytes, from its chunk headers alone (read
  // through `read`), with the same checks and reasons as Decode.
  static std::optional<WavLayout> ReadLayout(std::uint64_t fileSize, const WavReader& read,
                                             std::string& error);
  // The samples of a data chunk laid out as `layout` says, widened to 16 bits.
  static std::vector<std::int16_t> DecodeSamples(const WavLayout& layout,
                                                 std::span<const std::uint8_t> data);
  // Reads a PCM WAV file (8-bit unsigned or 16-bit signed, mono or stereo; 8-bit is widened
  // to 16). Anything else, short or damaged yields nothing and a reason in `error`.
  static std::optional<PcmData> Decode(std::span<const std::uint8_t> bytes, std::string& error);
  // Writes 16-bit PCM with the canonical 44-byte header.
  static std::vector<std::uint8_t> Encode(const PcmData& pcm);
};

}  // namespace engine
