#include "engine/audio/AudioClip.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

std::uint64_t NextUid() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

AudioClip::AudioClip(Key, std::string name, PcmData pcm)
    : name_(std::move(name)), pcm_(std::move(pcm)), frames_(pcm_.frames()), uid_(NextUid()) {}

float AudioClip::length() const {
  return static_cast<float>(lengthAsDouble());
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, PcmData pcm) {
  if ((pcm.channels != 1 && pcm.channels != 2) || pcm.frequency <= 0 || pcm.frames() == 0)
    return nullptr;
  pcm.samples.resize(static_cast<std::size_t>(pcm.frames() * pcm.channels));  // whole frames
  return std::make_shared<const AudioClip>(Key{}, std::move(name), std::move(pcm));
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes,
                                                    std::string name) {
  std::string error;
  auto pcm = WavCodec::Decode(bytes, error);
  if (!pcm) {
    Log::Warning("Audio clip '{}' not loaded: {}", name, error);
    return nullptr;
  }
  return Create(std::move(name), std::move(*pcm));
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::string& path) {
  std::error_code ec;
  const bool isFile = std::filesystem::is_regular_file(path, ec);
  const std::uintmax_t size = isFile ? std::filesystem::file_size(path, ec) : 0;
  if (!isFile || ec || size > kMaxFileBytes) {
    Log::Warning("Audio clip '{}' not loaded: {}", path,
                 !isFile ? "no such file"
                 : ec    ? ec.message()
                         : "file too large");
    return nullptr;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) {
    Log::Warning("Audio clip '{}' not loaded: cannot read the file", path);
    return nullptr;
  }
  return FromWav(bytes, path);
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
  static std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> loaded;
  if (auto it = loaded.find(name); it != loaded.end())
    if (auto clip = it->second.lock()) return clip;

  const auto text = Resources::LoadText("sounds/" + std::string(name) + ".wav");
  if (!text) {
    Log::Warning("Audio clip '{}' not loaded: no content file sounds/{}.wav", name, name);
    return nullptr;
  }
  auto clip = FromWav(AsBytes(*text), std::string(name));
  if (clip) loaded[std::string(name)] = clip;
  return clip;
}

}  // namespace engine
