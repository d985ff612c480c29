/*
 * Advances the sources that have sounds going once a frame and keeps the output's master gain in
 * step with the listener's volume. Track puts a source on the list; EndOfFrame drops it when it is
 * gone or its Advance reports nothing left. Get falls back on a system over the silent output,
 * while Find leaves the engine as it is.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

// A null backend becomes the silent one, so backend() can dereference without a check.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() {
  if (AudioSystem* found = Find()) return *found;
  return Engine::Current().AddSystem(std::make_unique<AudioSystem>(nullptr));
}

AudioSystem* AudioSystem::Find() {
  return Engine::exists() ? Engine::Current().GetSystem<AudioSystem>() : nullptr;
}

// A source listed twice would be advanced twice in a frame, so tracking it again changes nothing.
void AudioSystem::Track(AudioSource& source) {
  const Ref<AudioSource> ref(source);
  if (std::find(tracked_.begin(), tracked_.end(), ref) == tracked_.end()) tracked_.push_back(ref);
}

void AudioSystem::EndOfFrame() {
  const double seconds = Time::unscaledDeltaTime();
  // Advancing never starts a sound, so the list cannot grow while it is walked.
  std::erase_if(tracked_, [seconds](const Ref<AudioSource>& ref) {
    AudioSource* source = ref.get();
    return !source || !source->Advance(seconds);
  });
  if (AudioListener::volume() != masterGain_) {
    masterGain_ = AudioListener::volume();
    backend_->SetMasterGain(masterGain_);
  }
  backend_->Update();
}

void AudioSystem::Shutdown() {
  for (const Ref<AudioSource>& ref : tracked_)
    if (AudioSource* source = ref.get()) source->Stop();
  tracked_.clear();
}

}  // namespace engine
