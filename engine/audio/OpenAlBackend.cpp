/*
 * Plays clips through OpenAL from a limited pool of sources. Open picks the output: this one when
 * a device and context can be had, otherwise the silent one. Start joins a voice slot, a source
 * and the clip's buffer. Stop takes the source back at once, while Release moves the voice to
 * draining_ and Update takes it back once it has played out. Update has to run regularly, or
 * released sources and the buffers of dead clips pile up.
 */
#include "engine/audio/OpenAlBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlLibrary.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Sends the process's standard error to /dev/null while it lives: the sound libraries write
// their own lines there while they probe for a device (several per missing backend), and the
// probe's outcome is logged once instead.
class QuietStandardError {
 public:
  QuietStandardError() {
    // Flushed before the switch so that text already buffered still reaches the real standard
    // error; the flush in the destructor sends text buffered meanwhile to /dev/null.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved copy the redirection could not be undone, so it is skipped when dup failed.
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

struct OpenAlBackend::Device {
  const OpenAlLibrary& al;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  explicit Device(const OpenAlLibrary& library) : al(library) {}
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  // Copes with a half-opened device, as Open leaves it on failure. The order is OpenAL's: a
  // context is released as current before it is destroyed, and destroyed before its device closes.
  ~Device() {
    if (context) {
      al.alcMakeContextCurrent(nullptr);
      al.alcDestroyContext(context);
    }
    if (device) al.alcCloseDevice(device);
  }
};

std::unique_ptr<AudioBackend> OpenAlBackend::Open(const char* deviceName) {
  std::string error;
  const OpenAlLibrary* al = OpenAlLibrary::Get(error);
  if (!al) {
    Log::Warning("Audio: OpenAL cannot be loaded ({}); running silent", error);
    return std::make_unique<NullAudioBackend>();
  }
  auto device = std::make_unique<Device>(*al);
  bool current = false;
  {
    const QuietStandardError quiet;
    device->device = al->alcOpenDevice(deviceName);
    if (device->device) device->context = al->alcCreateContext(device->device, nullptr);
    current = device->context && al->alcMakeContextCurrent(device->context);
    // Reset inside the quiet scope, so lines the library writes while closing down are swallowed
    // too.
    if (!current) device.reset();
  }
  if (!current) {
    Log::Warning("Audio: no sound device{}{}; running silent", deviceName ? " " : "",
                 deviceName ? deviceName : "");
    return std::make_unique<NullAudioBackend>();
  }
  Log::Info("Audio: playing on '{}'", al->alcGetString(device->device, ALC_DEVICE_SPECIFIER));
  return std::unique_ptr<AudioBackend>(new OpenAlBackend(std::move(device)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device)
    : device_(std::move(device)), al_(device_->al) {}

// Recycling first moves the sources of live and draining voices into spare_, so one call deletes
// them all, and detaches the buffers, which OpenAL will not delete while a source uses them.
// device_ is destroyed after this body, so the context is still current here.
OpenAlBackend::~OpenAlBackend() {
  voices_.ForEachLive([this](VoiceId, Voice& v) { Recycle(v); });
  for (Voice& v : draining_) Recycle(v);
  if (!spare_.empty()) al_.alDeleteSources(static_cast<ALsizei>(spare_.size()), spare_.data());
  for (auto& [uid, buffer] : buffers_) al_.alDeleteBuffers(1, &buffer.id);
  al_.alGetError();  // nothing to report at shutdown
}

// OpenAL keeps an error pending until it is read, so the one logged may come from any call since
// the last check, not just the one before.
bool OpenAlBackend::Failed(const char* what) {
  const ALenum error = al_.alGetError();
  if (error == AL_NO_ERROR) return false;
  Log::Warning("Audio: {} failed (OpenAL error 0x{:x})", what, static_cast<unsigned>(error));
  return true;
}

unsigned OpenAlBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = buffers_.find(clip->uid()); it != buffers_.end()) return it->second.id;
  ALuint id = 0;
  al_.alGenBuffers(1, &id);
  if (Failed("creating a sound buffer")) return 0;
  const auto data = clip->data();
  al_.alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                   static_cast<ALsizei>(data.size_bytes()), clip->frequency());
  if (Failed("uploading a sound")) {
    al_.alDeleteBuffers(1, &id);
    return 0;
  }
  // Only a weak reference is kept: the cache does not keep a clip alive, and Update deletes the
  // buffer once the clip has expired.
  buffers_[clip->uid()] = Buffer{id, clip};
  return id;
}

unsigned OpenAlBackend::TakeSource() {
  if (!spare_.empty()) {
    const unsigned source = spare_.back();
    spare_.pop_back();
    return source;
  }
  // sourceCount_ counts the sources created, whether in use, draining or spare. It never goes
  // down, since sources are reused until the destructor deletes them.
  if (sourceCount_ >= kMaxSources) return 0;
  ALuint source = 0;
  al_.alGenSources(1, &source);
  if (Failed("creating a sound source")) return 0;
  ++sourceCount_;
  // Non-positional: the game's sounds are heard as they are, wherever they play.
  al_.alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  al_.alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  al_.alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  return source;
}

// Stops before detaching, as OpenAL refuses to change the buffer of a playing or paused source,
// and drops the clip last, so an expired clip means no source still holds its buffer. The reset
// leaves source 0, which makes a second call harmless.
void OpenAlBackend::Recycle(Voice& voice) {
  if (voice.source == 0) return;
  al_.alSourceStop(voice.source);
  al_.alSourcei(voice.source, AL_BUFFER, 0);
  spare_.push_back(voice.source);
  voice = Voice{};
}

VoiceId OpenAlBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                             const VoiceParams& params, double offsetSeconds) {
  if (!clip) return 0;
  const unsigned buffer = BufferFor(clip);
  if (buffer == 0) return 0;
  const VoiceId id = voices_.Acquire(kMaxSources);
  // A slot does not guarantee a source, because draining voices hold sources but no slots. With
  // 100 live and 28 draining voices a slot is free, yet all 128 sources are taken; the slot is
  // then given back. Free ignores id 0.
  const unsigned source = id ? TakeSource() : 0;
  if (source == 0) {
    voices_.Free(id);
    if (!warnedFull_) Log::Warning("Audio: all {} voices busy; a sound is not heard", kMaxSources);
    warnedFull_ = true;
    return 0;
  }
  Voice& voice = *voices_.Find(id);
  voice.source = source;
  voice.clip = clip;
  al_.alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  SetParams(id, params);
  // Set after the buffer is attached and before playing, so the sound begins at the offset rather
  // than jumping to it.
  al_.alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
  al_.alSourcePlay(source);
  if (Failed("starting a sound")) {
    Stop(id);
    return 0;
  }
  return id;
}

void OpenAlBackend::SetParams(VoiceId id, const VoiceParams& params) {
  if (Voice* v = voices_.Find(id)) {
    al_.alSourcef(v->source, AL_GAIN, std::max(params.gain, 0.0f));
    al_.alSourcef(v->source, AL_PITCH, std::max(params.pitch, 0.0f));
    al_.alSourcei(v->source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  }
}

void OpenAlBackend::SetPaused(VoiceId id, bool paused) {
  if (Voice* v = voices_.Find(id)) {
    if (paused) {
      al_.alSourcePause(v->source);
    } else {
      al_.alSourcePlay(v->source);
    }
  }
}

void OpenAlBackend::Seek(VoiceId id, double offsetSeconds) {
  if (Voice* v = voices_.Find(id))
    al_.alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
}

void OpenAlBackend::Stop(VoiceId id) {
  if (Voice* v = voices_.Find(id)) Recycle(*v);
  voices_.Free(id);
}

void OpenAlBackend::Release(VoiceId id) {
  if (Voice* v = voices_.Find(id)) {
    // A looping source would never stop by itself and so would never leave draining_.
    al_.alSourcei(v->source, AL_LOOPING, AL_FALSE);
    draining_.push_back(std::move(*v));
  }
  // Frees the slot without recycling: the source now belongs to the entry in draining_, and the
  // caller's handle goes stale.
  voices_.Free(id);
}

void OpenAlBackend::SetMasterGain(float gain) {
  al_.alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

void OpenAlBackend::Update() {
  // A source in any state but playing, paused included, is taken back; state starts as stopped, so
  // a failed query does the same. This pass runs before the buffer sweep because recycling may
  // drop the last reference to a clip, whose buffer can then go in the same call.
  std::erase_if(draining_, [this](Voice& v) {
    ALint state = AL_STOPPED;
    al_.alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return false;
    Recycle(v);
    return true;
  });
  std::erase_if(buffers_, [this](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    al_.alDeleteBuffers(1, &entry.second.id);
    return true;
  });
  // Lets the warning sound again once a voice is free: at 100 live plus 28 draining it stays
  // silenced, at 127 in total it is rearmed.
  warnedFull_ = warnedFull_ && voices_.live() + draining_.size() >= kMaxSources;
  // Clears errors left by calls that do not check for themselves, such as SetParams and Seek, so
  // that they are not blamed on a later Start.
  Failed("updating voices");
}

}  // namespace engine
