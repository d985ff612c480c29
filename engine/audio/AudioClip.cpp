/*
 * Builds sound clips either from samples already in memory or from a WAV file whose samples stay
 * on disk at first. Load and LoadWav check the path and hand it to OpenWav, which reads just the
 * layout; FromWav decodes bytes at once and goes through Create. A non-empty file_ marks a clip
 * whose samples data() still has to fetch. Both constructors set the frame count, channels and
 * frequency, so length can be asked without reading samples.
 */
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

// 256 shifted left by 20 is 268435456 bytes, or 256 MiB; LoadWav compares the size with it before
// opening the file.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

// The atomic counter gives clips made on different threads different numbers, beginning at 1.
std::uint64_t NextUid() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// The samples of a clip's file; silence, logged, when the file cannot be read any more.
std::vector<std::int16_t> ReadSamples(const std::string& file, const WavLayout& layout,
                                      const std::string& name) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(layout.dataSize));
  // Reads the whole data chunk in one go; a file that has been cut short since its layout was read
  // fails here and falls through to silence.
  if (in.seekg(static_cast<std::streamoff>(layout.dataOffset)) &&
      in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    return WavCodec::DecodeSamples(layout, bytes);
  Log::Warning("Audio clip '{}': its file cannot be read any more; it plays silence", name);
  // As many zeros as the layout promised, so the buffer still agrees with the frame count fixed at
  // construction.
  return std::vector<std::int16_t>(layout.samples(), 0);
}

}  // namespace

AudioClip::AudioClip(Key, std::string name, PcmData pcm)
    : name_(std::move(name)), pcm_(std::move(pcm)), frames_(pcm_.frames()), uid_(NextUid()) {}

// Samples count every channel, so 88200 samples in stereo make 44100 frames. The layout must have
// at least one channel, as it is the divisor.
AudioClip::AudioClip(Key, std::string name, std::string file, const WavLayout& layout)
    : name_(std::move(name)),
      file_(std::move(file)),
      layout_(layout),
      frames_(static_cast<int>(layout.samples()) / layout.channels),
      uid_(NextUid()) {
  // Filled in ahead of the samples because channels(), frequency() and the length read them from
  // pcm_.
  pcm_.channels = layout.channels;
  pcm_.frequency = layout.frequency;
}

// Threads that ask at the same time wait for a single read. A failed read yields silence and
// counts as done, so the file is not tried again. The span points into the clip and must not
// outlive it.
std::span<const std::int16_t> AudioClip::data() const {
  std::call_once(read_, [this] {
    if (!file_.empty()) pcm_.samples = ReadSamples(file_, layout_, name_);
  });
  return pcm_.samples;
}

std::shared_ptr<const AudioClip> AudioClip::OpenWav(const std::string& path, std::string name) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  // Stands as the reason when the size or the opening fails, since ReadLayout is then not called.
  std::string error = "cannot read the file";
  std::optional<WavLayout> layout;
  if (!ec && in) {
    const auto read = [&in](std::uint64_t at, std::size_t count, std::vector<std::uint8_t>& out) {
      out.resize(count);
      return static_cast<bool>(
          in.seekg(static_cast<std::streamoff>(at)) &&
          in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count)));
    };
    layout = WavCodec::ReadLayout(size, read, error);
  }
  if (!layout) {
    Log::Warning("Audio clip '{}' not loaded: {}", name, error);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(Key{}, std::move(name), path, *layout);
}

float AudioClip::length() const {
  return static_cast<float>(lengthAsDouble());
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, PcmData pcm) {
  // Refusing a frequency of 0 keeps lengthAsDouble from dividing by zero, and refusing zero frames
  // keeps the length above 0, which the looping in AudioSource::Step needs for its fmod.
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
  return OpenWav(path, path);
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
  // Weak pointers let a clip die with its last user; its expired entry stays until a later load of
  // that name replaces it. The transparent std::less<> allows lookup by string_view without
  // building a string.
  static std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> loaded;
  if (auto it = loaded.find(name); it != loaded.end())
    if (auto clip = it->second.lock()) return clip;

  const auto file = Resources::ContentFile("sounds/" + std::string(name) + ".wav");
  std::error_code ec;
  if (!file || !std::filesystem::is_regular_file(*file, ec)) {
    Log::Warning("Audio clip '{}' not loaded: no content file sounds/{}.wav", name, name);
    return nullptr;
  }
  auto clip = OpenWav(*file, std::string(name));
  // Failures are not remembered, so the next call for that name tries the file again.
  if (clip) loaded[std::string(name)] = clip;
  return clip;
}

}  // namespace engine
