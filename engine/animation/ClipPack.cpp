// The pack's layout, in the byte order of the machine that built it (a pack from another
// order fails its fingerprints and is not used):
//   "TBCLIPS" 1, u64 source fingerprint, u64 fingerprint of the body, then the body:
//   u32 clips; per clip: text name, f32 length, u8 loop, u32 curves;
//   per curve: text path, u8 property, u32 keys, then per key f32 time, value, in, out.
// Text is a u32 byte count and the bytes.
#include "engine/animation/ClipPack.h"

#include <cstring>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::clip_pack {
namespace {

constexpr std::string_view kMagic{"TBCLIPS\1", 8};
constexpr std::size_t kHeaderSize = kMagic.size() + 2 * sizeof(std::uint64_t);

template <class T>
void Put(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

void PutText(std::string& out, std::string_view text) {
  Put(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
}

// Reads the body front to back; every read past its end fails, and so do all after it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  template <class T>
  bool Get(T& value) {
    if (bytes_.size() < sizeof(T)) return Fail();
    std::memcpy(&value, bytes_.data(), sizeof(T));
    bytes_.remove_prefix(sizeof(T));
    return true;
  }
  bool GetText(std::string& text) {
    std::uint32_t size = 0;
    if (!Get(size) || bytes_.size() < size) return Fail();
    text.assign(bytes_.substr(0, size));
    bytes_.remove_prefix(size);
    return true;
  }
  // A count of items of at least `itemSize` bytes each, no more than the rest can hold.
  bool GetCount(std::uint32_t& count, std::size_t itemSize) {
    return Get(count) && (count <= bytes_.size() / itemSize || Fail());
  }
  bool done() const { return bytes_.empty(); }

 private:
  bool Fail() {
    bytes_ = {};
    return false;
  }
  std::string_view bytes_;
};

constexpr std::size_t kMinCurveSize = 4 + 1 + 4 + 4 * sizeof(float);
constexpr std::size_t kMinClipSize = 4 + 4 + 1 + 4;

bool ReadCurve(Reader& in, AnimationClip& clip) {
  std::string path;
  std::uint8_t property = 0;
  std::uint32_t count = 0;
  if (!in.GetText(path) || !in.Get(property) || property >= kAnimatedPropertyCount ||
      !in.GetCount(count, 4 * sizeof(float)) || count == 0)
    return false;
  std::vector<Keyframe> keys(count);
  for (Keyframe& key : keys)
    if (!in.Get(key.time) || !in.Get(key.value) || !in.Get(key.inTangent) ||
        !in.Get(key.outTangent))
      return false;
  clip.SetCurve(std::move(path), static_cast<AnimatedProperty>(property),
                AnimationCurve(std::move(keys)));
  return true;
}

std::shared_ptr<const AnimationClip> ReadClip(Reader& in) {
  auto clip = std::make_shared<AnimationClip>();
  std::uint8_t loop = 0;
  std::uint32_t curves = 0;
  if (!in.GetText(clip->name) || clip->name.empty() || !in.Get(clip->length) ||
      !(clip->length >= 0.0f) || !in.Get(loop) || loop > 1 || !in.GetCount(curves, kMinCurveSize))
    return nullptr;
  clip->loop = loop == 1;
  for (std::uint32_t i = 0; i < curves; ++i)
    if (!ReadCurve(in, *clip)) return nullptr;
  return clip;
}

}  // namespace

std::string FileName(std::string_view resourcePath) {
  return std::string(resourcePath) + ".clips";
}

std::uint64_t Fingerprint(std::string_view bytes) {
  // Eight bytes a step, each mixed in by a multiply and a rotation; the length and a final
  // avalanche so that short texts spread over all 64 bits.
  constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull, kPrime2 = 0xC2B2AE3D27D4EB4Full;
  std::uint64_t hash = 0x27D4EB2F165667C5ull ^ (bytes.size() * kPrime1);
  const auto mix = [&hash](std::uint64_t word) {
    word *= kPrime2;
    word = (word << 31) | (word >> 33);
    hash ^= word * kPrime1;
    hash = ((hash << 27) | (hash >> 37)) * kPrime1 + kPrime2;
  };
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    mix(word);
  }
  if (at < bytes.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, bytes.size() - at);
    mix(word);
  }
  hash ^= hash >> 33;
  hash *= kPrime2;
  hash ^= hash >> 29;
  hash *= kPrime1;
  return hash ^ (hash >> 32);
}

std::string Encode(std::span<const std::shared_ptr<const AnimationClip>> clips,
                   std::uint64_t source) {
  std::string body;
  Put(body, static_cast<std::uint32_t>(clips.size()));
  for (const auto& clip : clips) {
    PutText(body, clip->name);
    Put(body, clip->length);
    Put(body, static_cast<std::uint8_t>(clip->loop ? 1 : 0));
    Put(body, static_cast<std::uint32_t>(clip->curves().size()));
    for (const AnimationClip::Binding& binding : clip->curves()) {
      PutText(body, binding.path);
      Put(body, static_cast<std::uint8_t>(binding.property));
      Put(body, static_cast<std::uint32_t>(binding.curve.keys().size()));
      for (const Keyframe& key : binding.curve.keys()) {
        Put(body, key.time);
        Put(body, key.value);
        Put(body, key.inTangent);
        Put(body, key.outTangent);
      }
    }
  }
  std::string pack(kMagic);
  Put(pack, source);
  Put(pack, Fingerprint(body));
  return pack + body;
}

std::optional<std::vector<std::shared_ptr<const AnimationClip>>> Decode(std::string_view pack,
                                                                        std::uint64_t source) {
  if (pack.size() < kHeaderSize || pack.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  std::uint64_t madeFrom = 0, checksum = 0;
  std::memcpy(&madeFrom, pack.data() + kMagic.size(), sizeof madeFrom);
  std::memcpy(&checksum, pack.data() + kMagic.size() + sizeof madeFrom, sizeof checksum);
  const std::string_view body = pack.substr(kHeaderSize);
  if (madeFrom != source || checksum != Fingerprint(body)) return std::nullopt;

  Reader in(body);
  std::uint32_t count = 0;
  if (!in.GetCount(count, kMinClipSize)) return std::nullopt;
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  clips.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    auto clip = ReadClip(in);
    if (!clip) return std::nullopt;
    clips.push_back(std::move(clip));
  }
  if (!in.done()) return std::nullopt;
  return clips;
}

}  // namespace engine::clip_pack

namespace engine {

std::vector<std::shared_ptr<const AnimationClip>> AnimationClip::LoadAll(
    std::string_view resourcePath, const std::string& packFile) {
  if (Resources::IsRegistered(resourcePath)) return LoadAll(resourcePath);
  const auto text = Resources::LoadText("data/" + std::string(resourcePath) + ".json");
  const auto pack = ReadFileText(packFile);
  if (!text || !pack || pack->empty()) return LoadAll(resourcePath);
  if (auto clips = clip_pack::Decode(*pack, clip_pack::Fingerprint(*text))) return *clips;
  Log::Warning("Animation clips '{}': the build's pack '{}' is out of date or damaged",
               resourcePath, packFile);
  return LoadAll(resourcePath);
}

}  // namespace engine
