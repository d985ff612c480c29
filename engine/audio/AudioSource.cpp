/*
 * Plays one main clip and any number of overlapping one-shots, keeping a clock for each sound
 * while the backend renders it as a voice. Play and PlayOneShot go through StartSound, which
 * starts the voice and registers the source with the AudioSystem. Advance then moves the clocks on
 * and drops sounds that have ended. Volume, pitch, mute and pause are shared by all sounds of the
 * source. Starting a sound uses AudioSystem::Get; the other paths use Find and still update their
 * own state when it gives null.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kMaxPitch = 10.0f;

}  // namespace

AudioSource::~AudioSource() {
  StopAll();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the clip it already has must not cut off the sound that is playing.
  if (clip == clip_) return;
  if (main_) {
    if (AudioSystem* audio = AudioSystem::Find()) audio->backend().Stop(main_->voice);
    main_.reset();
  }
  clip_ = std::move(clip);
  // One-shots outlive a change of clip, so a pause that still holds some of them stays in force.
  if (oneShots_.empty()) paused_ = false;
}

void AudioSource::SetVolume(float volume) {
  // std::clamp does not filter out NaN, which would otherwise reach the backend as a gain.
  if (!std::isfinite(volume)) return;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  PushParams();
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) return;
  pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
  PushParams();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  PushParams();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  PushParams();
}

VoiceParams AudioSource::ParamsFor(const Sound& sound, bool looping) const {
  // Muting only sets the gain to 0, so the clocks run on and unmuting is heard further into the
  // sound. Otherwise a volume of 0.5 and a scale of 0.5 give 0.25.
  return VoiceParams{mute_ ? 0.0f : volume_ * sound.volumeScale, pitch_, looping};
}

void AudioSource::PushParams() {
  AudioSystem* audio = AudioSystem::Find();
  if (!audio) return;
  if (main_) audio->backend().SetParams(main_->voice, ParamsFor(*main_, loop_));
  for (const Sound& s : oneShots_) audio->backend().SetParams(s.voice, ParamsFor(s, false));
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("AudioSource on '{}' is disabled; it plays nothing", gameObject().name());
  return false;
}

AudioSource::Sound AudioSource::StartSound(std::shared_ptr<const AudioClip> clip, float volumeScale,
                                           bool looping) {
  AudioSystem& audio = AudioSystem::Get();
  Sound sound{std::move(clip), 0.0, volumeScale, 0};
  sound.voice = audio.backend().Start(sound.clip, ParamsFor(sound, looping), 0.0);
  // A one-shot added while the source is paused is held with the others until UnPause.
  if (paused_) audio.backend().SetPaused(sound.voice, true);
  audio.Track(*this);
  return sound;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay()) return;
  // A paused main sound resumes where it was held. If the pause held only one-shots, they resume
  // and the main clip starts from its beginning.
  if (paused_) {
    UnPause();
    if (main_) return;
  }
  // Playing again without a pause restarts the clip, so the old voice is stopped before its handle
  // is overwritten.
  if (main_) AudioSystem::Get().backend().Stop(main_->voice);
  main_ = StartSound(clip_, 1.0f, loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  // Negative scales become 0 and non-finite ones 1. There is no upper limit: a scale of 2 at
  // volume 0.5 gives a gain of 1.
  const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
  oneShots_.push_back(StartSound(std::move(clip), scale, false));
}

void AudioSource::StopAll() {
  if (AudioSystem* audio = AudioSystem::Find()) {
    if (main_) audio->backend().Stop(main_->voice);
    for (const Sound& s : oneShots_) audio->backend().Stop(s.voice);
  }
  main_.reset();
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Stop() {
  StopAll();
}

void AudioSource::Pause() {
  // An idle source cannot be paused, so paused_ is true only while there is a sound to hold.
  if (paused_ || (!main_ && oneShots_.empty())) return;
  paused_ = true;
  AudioSystem* audio = AudioSystem::Find();
  if (!audio) return;
  if (main_) audio->backend().SetPaused(main_->voice, true);
  for (const Sound& s : oneShots_) audio->backend().SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  AudioSystem* audio = AudioSystem::Find();
  if (!audio) return;
  if (main_) audio->backend().SetPaused(main_->voice, false);
  for (const Sound& s : oneShots_) audio->backend().SetPaused(s.voice, false);
}

bool AudioSource::isPlaying() const {
  return !paused_ && (main_ || !oneShots_.empty());
}

float AudioSource::time() const {
  return main_ ? static_cast<float>(main_->time) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (!main_ || !std::isfinite(seconds)) return;
  // Seeking to the very end is allowed; the next Advance that is not paused then ends the sound,
  // or wraps it to 0 when looping.
  main_->time = std::clamp(static_cast<double>(seconds), 0.0, main_->clip->lengthAsDouble());
  if (AudioSystem* audio = AudioSystem::Find()) audio->backend().Seek(main_->voice, main_->time);
}

// Moves one clock on and returns true when the caller should drop the sound. With a loop of 2 s, a
// clock at 1.9 s and a step of 4.5 s, 6.4 wraps to 0.4, so a long frame may skip several rounds.
bool AudioSource::Step(Sound& sound, double seconds, bool looping, AudioBackend* out) {
  const double length = sound.clip->lengthAsDouble();
  sound.time += seconds;
  if (sound.time < length) return false;
  if (looping) {
    sound.time = std::fmod(sound.time, length);
    return false;
  }
  // Release rather than Stop, because the output may still have the tail of the sound to play.
  if (out) out->Release(sound.voice);
  return true;
}

// Returns whether the source still holds a sound, which a paused one does. Real time is scaled by
// pitch: half a second at pitch 2 moves the clocks by 1 s, and pitch 0 holds them still.
bool AudioSource::Advance(double realSeconds) {
  if (paused_) return true;
  const double seconds = realSeconds * pitch_;
  AudioSystem* audio = AudioSystem::Find();
  AudioBackend* out = audio ? &audio->backend() : nullptr;
  if (main_ && Step(*main_, seconds, loop_, out)) main_.reset();
  std::erase_if(oneShots_, [&](Sound& s) { return Step(s, seconds, false, out); });
  return main_ || !oneShots_.empty();
}

void AudioSource::OnEnable() {
  // Runs at every enabling, not just the first. OnDisable has dropped all sounds, so the clip then
  // starts from its beginning.
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  StopAll();
}

void AudioSource::OnDestroy() {
  StopAll();
}

}  // namespace engine
