/*
 * Builds WAV files byte by byte and checks what the codec makes of them. Small helpers append
 * little-endian numbers and tags, FmtBody, Extensible and Samples16 make chunk bodies, and Chunk
 * and Riff wrap them into a file. Two tables then feed Decode with files it must read and files it
 * must refuse with a telling error. A last test sends samples through Encode and back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/WavCodec.h"

namespace {

using engine::PcmData;
using engine::WavCodec;
using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF wants it: 0x1234 becomes 34 12. Bits above the sixteenth are dropped.
void Put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
// The low half goes first, so 22050 (0x5622) becomes 22 56 00 00.
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Writes the letters alone, with no length or terminator. Tags must be four characters, which is
// why "fmt " carries a trailing space.
void PutTag(Bytes& b, std::string_view tag) {
  b.insert(b.end(), tag.begin(), tag.end());
}

// A chunk with a size field that may lie (`declared`), padded to even length.
void PutChunk(Bytes& b, std::string_view tag, const Bytes& body, long declared = -1) {
  PutTag(b, tag);
  // A negative `declared` writes the true body size. The pad byte is never counted: a 3-byte body
  // says 3 but takes up 4.
  Put32(b, declared < 0 ? static_cast<std::uint32_t>(body.size())
                        : static_cast<std::uint32_t>(declared));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
}

// Makes the 16 bytes of a plain format chunk. A `blockAlign` of 0 stands for the right value, such
// as 2 * 16 / 8 = 4 for 16-bit stereo; another value lets a test write a wrong one.
Bytes FmtBody(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits,
              unsigned blockAlign = 0) {
  Bytes f;
  Put16(f, format);
  Put16(f, channels);
  Put32(f, rate);
  Put32(f, rate * channels * bits / 8);
  Put16(f, blockAlign ? blockAlign : channels * bits / 8);
  Put16(f, bits);
  return f;
}

// The size field counts "WAVE" and the chunks, but not the 8 bytes of "RIFF" and the field itself.
Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body;
  PutTag(body, "WAVE");
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes out;
  PutTag(out, "RIFF");
  Put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes Chunk(std::string_view tag, const Bytes& body, long declared = -1) {
  Bytes c;
  PutChunk(c, tag, body, declared);
  return c;
}

Bytes Samples16(const std::vector<std::int16_t>& s) {
  Bytes b;
  // The cast keeps the two's complement bits, so -1 is written as FF FF.
  for (const std::int16_t v : s) Put16(b, static_cast<std::uint16_t>(v));
  return b;
}

// Format 0xFFFE says that the real format code is in the first two bytes of the sub-format GUID.
// The extension size 22 covers what follows it: 2 for valid bits, 4 for the mask and 16 for the
// GUID, which with the 18 bytes before makes 40.
Bytes Extensible(unsigned subFormat, unsigned channels, unsigned bits) {
  Bytes f = FmtBody(0xFFFE, channels, 22050, bits);
  Put16(f, 22);    // extension size
  Put16(f, bits);  // valid bits
  Put32(f, 0);     // channel mask
  Put16(f, subFormat);
  f.resize(40, 0);  // rest of the sub-format GUID
  return f;
}

struct GoodCase {
  const char* what;
  Bytes file;
  int channels;
  int frequency;
  std::vector<std::int16_t> samples;
};

TEST(WavCodec, DecodesThePcmLayoutsWeShip) {
  const std::vector<std::int16_t> mono{0, 1000, -1000, 32767, -32768};
  // 8-bit samples are unsigned with silence at 128 and widen as (v - 128) * 256: 255 gives 32512,
  // 0 gives -32768 and 129 gives 256. In the last case, three 16-bit samples in stereo make one
  // whole frame and a half, so the 3 is dropped.
  const GoodCase cases[] = {
      {"16-bit mono",
       Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16)), Chunk("data", Samples16(mono))}), 1, 22050,
       mono},
      {"8-bit stereo is widened",
       Riff({Chunk("fmt ", FmtBody(1, 2, 11025, 8)), Chunk("data", Bytes{128, 255, 0, 129})}),
       2,
       11025,
       {0, 127 * 256, -128 * 256, 256}},
      {"extensible PCM",
       Riff({Chunk("fmt ", Extensible(1, 1, 16)), Chunk("data", Samples16({5, -5}))}),
       1,
       22050,
       {5, -5}},
      {"odd chunk before data is skipped with its pad byte",
       Riff({Chunk("fmt ", FmtBody(1, 1, 8000, 16)), Chunk("LIST", Bytes{1, 2, 3}),
             Chunk("data", Samples16({7}))}),
       1,
       8000,
       {7}},
      {"data before format",
       Riff({Chunk("data", Samples16({1, 2})), Chunk("fmt ", FmtBody(1, 1, 44100, 16))}),
       1,
       44100,
       {1, 2}},
      {"a partial last frame is dropped",
       Riff({Chunk("fmt ", FmtBody(1, 2, 22050, 16)), Chunk("data", Samples16({1, 2, 3}))}),
       2,
       22050,
       {1, 2}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto pcm = WavCodec::Decode(c.file, error);
    // Stops the test here on failure, because the checks below dereference the result.
    ASSERT_TRUE(pcm) << c.what << ": " << error;
    EXPECT_EQ(pcm->channels, c.channels) << c.what;
    EXPECT_EQ(pcm->frequency, c.frequency) << c.what;
    EXPECT_EQ(pcm->samples, c.samples) << c.what;
  }
}

// `reason` is a fragment to be found in the error text, so the rest of the message may change
// freely.
struct BadCase {
  const char* what;
  Bytes file;
  const char* reason;
};

TEST(WavCodec, RefusesDamagedAndUnsupportedFiles) {
  const Bytes fmt16 = Chunk("fmt ", FmtBody(1, 1, 22050, 16));
  const Bytes data = Chunk("data", Samples16({1, 2, 3, 4}));
  Bytes truncatedData = Riff({fmt16, data});
  // The data chunk still declares 8 bytes, but only 5 are left in the file.
  truncatedData.resize(truncatedData.size() - 3);
  Bytes cutHeader = Riff({fmt16, data});
  // Ten bytes end in the middle of "WAVE".
  cutHeader.resize(10);
  // Each file has one main defect, so that the reason found points to the check meant. "Block size
  // lies" declares 7 bytes a frame where 16-bit mono has 2, and the oversized data chunk claims
  // almost 2 GiB while holding 2 bytes.
  const BadCase cases[] = {
      {"empty", {}, "not a RIFF/WAVE"},
      {"garbage", Bytes(64, 0x5A), "not a RIFF/WAVE"},
      {"header cut short", cutHeader, "not a RIFF/WAVE"},
      {"data chunk cut short", truncatedData, "truncated"},
      {"data size beyond the file", Riff({fmt16, Chunk("data", Samples16({1}), 0x7FFFFFF0)}),
       "truncated"},
      {"float samples", Riff({Chunk("fmt ", FmtBody(3, 1, 22050, 32)), data}), "not PCM"},
      {"extensible float", Riff({Chunk("fmt ", Extensible(3, 1, 32)), data}), "not PCM"},
      {"24-bit", Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 24)), data}), "24-bit"},
      {"three channels", Riff({Chunk("fmt ", FmtBody(1, 3, 22050, 16)), data}), "3 channels"},
      {"zero sample rate", Riff({Chunk("fmt ", FmtBody(1, 1, 0, 16)), data}), "sample rate"},
      {"block size lies", Riff({Chunk("fmt ", FmtBody(1, 1, 22050, 16, 7)), data}), "block"},
      {"format chunk too short", Riff({Chunk("fmt ", Bytes(10, 0)), data}), "too short"},
      {"no format", Riff({data}), "no format"},
      {"no data", Riff({fmt16}), "no data"},
      {"no samples", Riff({fmt16, Chunk("data", Bytes{})}), "no samples"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(WavCodec::Decode(c.file, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(WavCodec, EncodedFilesDecodeToTheSameSamples) {
  PcmData stereo;
  stereo.channels = 2;
  stereo.frequency = 48000;
  // Three stereo frames with both extremes and a sign change, where a slip in byte order or sign
  // would show.
  stereo.samples = {0, -1, 32767, -32768, 123, 456};
  const auto bytes = WavCodec::Encode(stereo);
  // The header is 12 bytes of RIFF and WAVE, 24 of format chunk and 8 of data chunk header; six
  // samples add 12, for 56 in all.
  EXPECT_EQ(bytes.size(), 44u + stereo.samples.size() * 2);
  std::string error;
  const auto back = WavCodec::Decode(bytes, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->channels, 2);
  EXPECT_EQ(back->frequency, 48000);
  EXPECT_EQ(back->samples, stereo.samples);
}

}  // namespace
