/*
 * Turns WAV bytes into 16-bit samples and back. ReadLayout walks the chunk headers through a
 * reader callback and leaves the sample data unread, so a caller can fetch that part separately
 * and pass it to DecodeSamples. Decode does both steps over bytes in memory. Multi-byte values are
 * put together byte by byte in little-endian order, so the results do not depend on the machine.
 * Failures come back as an empty optional with a reason in `error`.
 */
#include "engine/audio/WavCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxFrequency = 384000;

// The Read helpers and TagIs do not check bounds; callers make sure the bytes are there.
std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool TagIs(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
  return std::memcmp(b.data() + at, tag.data(), 4) == 0;
}

// Writes the low 16 bits and ignores the rest, which lets PutU32 pass v >> 16 for the upper half.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (const char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

struct Format {
  int channels = 0;
  int frequency = 0;
  int bits = 0;
};

// Checks a "fmt " chunk body; empty error when it describes PCM we can play.
std::optional<Format> ReadFormat(std::span<const std::uint8_t> body, std::string& error) {
  if (body.size() < 16) {
    error = "format chunk too short";
    return std::nullopt;
  }
  std::uint16_t tag = ReadU16(body, 0);
  // An extensible header keeps the real format code in the first two bytes of its sub-format
  // field, at byte 24. A shorter body keeps the extensible tag and is rejected below as not PCM.
  if (tag == kFormatExtensible && body.size() >= 26) tag = ReadU16(body, 24);  // sub-format
  const Format f{ReadU16(body, 2), static_cast<int>(ReadU32(body, 4)), ReadU16(body, 14)};
  const std::uint16_t blockAlign = ReadU16(body, 12);
  if (tag != kFormatPcm) {
    error = "not PCM (format " + std::to_string(tag) + ")";
  } else if (f.channels != 1 && f.channels != 2) {
    error = std::to_string(f.channels) + " channels (mono or stereo only)";
  } else if (f.bits != 8 && f.bits != 16) {
    // Rates of 2^31 and above turn negative in the cast to int and are caught by the <= 0 test;
    // the message reads the field again to show the unsigned value.
    error = std::to_string(f.bits) + "-bit samples (8 or 16 only)";
  } else if (f.frequency <= 0 || static_cast<std::uint32_t>(f.frequency) > kMaxFrequency) {
    error = "bad sample rate " + std::to_string(ReadU32(body, 4));
  } else if (blockAlign != f.channels * f.bits / 8) {
    // The block size must agree with the other fields: 16-bit stereo needs 2 * 16 / 8 = 4 bytes.
    error = "bad block size " + std::to_string(blockAlign);
  } else {
    return f;
  }
  return std::nullopt;
}

}  // namespace

// Divides before multiplying, so a partial last frame is dropped: 10 data bytes of 16-bit stereo
// make 10 / 4 = 2 frames, hence 4 samples. A layout with zero bits or channels gives 0 instead of
// dividing by zero.
std::size_t WavLayout::samples() const {
  const auto frameBytes = static_cast<std::uint64_t>(bits / 8 * channels);
  return frameBytes == 0 ? 0 : static_cast<std::size_t>(dataSize / frameBytes * channels);
}

std::optional<WavLayout> WavCodec::ReadLayout(std::uint64_t fileSize, const WavReader& read,
                                              std::string& error) {
  std::vector<std::uint8_t> head;
  if (fileSize < 12 || !read(0, 12, head) || !TagIs(head, 0, "RIFF") || !TagIs(head, 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  WavLayout layout;
  bool haveData = false;
  std::uint64_t at = 12;
  // Fewer than 8 bytes left cannot hold a chunk header, so such a tail ends the walk without an
  // error.
  while (at + 8 <= fileSize) {
    if (!read(at, 8, head)) {
      error = "cannot read the chunk at byte " + std::to_string(at);
      return std::nullopt;
    }
    const std::uint32_t size = ReadU32(head, 4);
    const std::uint64_t body = at + 8;
    // Compared as a subtraction, which cannot wrap because the loop condition ensures body <=
    // fileSize.
    if (size > fileSize - body) {
      error = "truncated chunk at byte " + std::to_string(at);
      return std::nullopt;
    }
    if (TagIs(head, 0, "fmt ")) {
      std::vector<std::uint8_t> fields;  // the format needs its first 26 bytes at most
      if (!read(body, std::min<std::uint32_t>(size, 64), fields)) {
        error = "cannot read the format chunk";
        return std::nullopt;
      }
      // Every format chunk met is checked; a later valid one replaces the earlier, and an invalid
      // one fails the file.
      format = ReadFormat(fields, error);
      if (!format) return std::nullopt;
    } else if (TagIs(head, 0, "data") && !haveData) {
      // The first data chunk wins. It may come before the format chunk, so the two are combined
      // only after the walk.
      layout.dataOffset = body;
      layout.dataSize = size;
      haveData = true;
    }
    // A chunk at 12 with size 5 has its body at 20 and the next header at 20 + 5 + 1 = 26. Unknown
    // chunks are skipped the same way.
    at = body + size + (size & 1u);  // chunks are padded to an even size
  }
  if (!format) {
    error = "no format chunk";
    return std::nullopt;
  }
  if (!haveData) {
    error = "no data chunk";
    return std::nullopt;
  }
  layout.channels = format->channels;
  layout.frequency = format->frequency;
  layout.bits = format->bits;
  if (layout.samples() == 0) {
    error = "no samples";
    return std::nullopt;
  }
  return layout;
}

std::vector<std::int16_t> WavCodec::DecodeSamples(const WavLayout& layout,
                                                  std::span<const std::uint8_t> data) {
  // Limited by the bytes really given as well as by the layout, so short data yields fewer
  // samples. layout.bits must be 8 or 16, as ReadLayout ensures; below 8 the division would be by
  // zero.
  const std::size_t count =
      std::min(layout.samples(), data.size() / static_cast<std::size_t>(layout.bits / 8));
  std::vector<std::int16_t> samples(count);
  if (layout.bits == 16 && std::endian::native == std::endian::little) {
    std::memcpy(samples.data(), data.data(), count * 2);  // the file's order is ours
    return samples;
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Unsigned 8-bit samples are centred on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    samples[i] = layout.bits == 8 ? static_cast<std::int16_t>((data[i] - 128) * 256)
                                  : static_cast<std::int16_t>(ReadU16(data, i * 2));
  }
  return samples;
}

std::optional<PcmData> WavCodec::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
  const auto inBytes = [bytes](std::uint64_t at, std::size_t size, std::vector<std::uint8_t>& out) {
    // Testing size against what remains after `at` avoids the overflow that at + size could have.
    if (at > bytes.size() || size > bytes.size() - at) return false;
    out.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
               bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
    return true;
  };
  const auto layout = ReadLayout(bytes.size(), inBytes, error);
  if (!layout) return std::nullopt;
  PcmData pcm;
  pcm.channels = layout->channels;
  pcm.frequency = layout->frequency;
  // The range lies within `bytes`, since ReadLayout rejects a chunk that runs past the file size.
  pcm.samples = DecodeSamples(*layout, bytes.subspan(static_cast<std::size_t>(layout->dataOffset),
                                                     static_cast<std::size_t>(layout->dataSize)));
  return pcm;
}

std::vector<std::uint8_t> WavCodec::Encode(const PcmData& pcm) {
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  const auto channels = static_cast<std::uint32_t>(pcm.channels);
  const auto frequency = static_cast<std::uint32_t>(pcm.frequency);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36. With 100 samples dataBytes is 200, this field 236 and the whole file
  // 244 bytes.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, kFormatPcm);
  PutU16(out, channels);
  PutU32(out, frequency);
  PutU32(out, frequency * channels * 2);  // bytes per second
  PutU16(out, channels * 2);              // bytes per frame
  PutU16(out, 16);
  PutTag(out, "data");
  // Two bytes per sample keep the data size even, so no padding byte has to follow.
  PutU32(out, dataBytes);
  for (const std::int16_t s : pcm.samples) PutU16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace engine
