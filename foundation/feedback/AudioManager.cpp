/*
 * Plays clips on two sources, one for music and one for effects, after checking the stored sound
 * setting on each start. Effect requests arrive by name through a foundation hook, are looked up
 * among the clip fields and go to PlayAudioEffect, which ignores a null clip, so an unknown name
 * is silent.
 */
#include "foundation/feedback/AudioManager.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/wiring/FoundationHooks.h"

namespace {

constexpr const char* kSoundKey = "Sound";
constexpr float kMusicVolume = 0.5f;

}  // namespace

void AudioManager::Awake() {
  Singleton::Awake();
  // Only the registered instance subscribes; a second manager answering the same hook would play
  // effects twice.
  if (!isInstance()) return;
  FoundationHooks::playEffect().Subscribe(*this, [this](const std::string& name, float volume) {
    PlayAudioEffect(ClipNamed(name), volume);
  });
}

bool AudioManager::SoundOn() {
  return engine::PlayerPrefs::GetInt(kSoundKey, 1) != 0;
}

ClipPtr AudioManager::ClipNamed(std::string_view name) const {
  // The table holds pointers to the fields, so no clip is copied until one matches. A new clip
  // field needs an entry here to be reachable by name.
  const std::pair<std::string_view, const ClipPtr*> clips[] = {
      {"homeBG", &homeBG},         {"btn_Click", &btn_Click}, {"winNewRecord", &winNewRecord},
      {"winBase", &winBase},       {"loseBase", &loseBase},   {"openMap", &openMap},
      {"addCoin", &addCoin},       {"countDown", &countDown}, {"startFall", &startFall},
      {"unlockItem", &unlockItem}, {"getReward", &getReward}, {"scream", &scream}};
  for (const auto& [clipName, clip] : clips)
    if (clipName == name) return *clip;
  return nullptr;
}

void AudioManager::PlayAudioEffect(const ClipPtr& audioEffect, float volume) {
  if (!SoundOn() || !sfxAudioSource || !audioEffect) return;
  sfxAudioSource->SetVolume(volume);
  sfxAudioSource->PlayOneShot(audioEffect);
}

void AudioManager::PlayBGAudioSource(const ClipPtr& audioEffect, bool isLoop) {
  // Returns before the clip is set, so with sound off the music source keeps the clip it had.
  if (!SoundOn() || !bgSource) return;
  bgSource->SetLoop(isLoop);
  bgSource->SetClip(audioEffect);
  bgSource->SetVolume(kMusicVolume);
  bgSource->Play();
}

void AudioManager::StopBGAudioSource() {
  if (bgSource) bgSource->Stop();
}

void AudioManager::ChangeVolumeBG(float volume) {
  if (!bgSource) return;
  bgSource->SetVolume(volume);
  // The volume above is applied even with sound off; only the start of homeBG depends on the
  // setting.
  if (bgSource->clip() || !SoundOn()) return;
  bgSource->SetClip(homeBG);
  bgSource->Play();
}

void AudioManager::SetStateSoundFx() {
  if (!SoundOn() && sfxAudioSource) sfxAudioSource->Stop();
}

void AudioManager::SetStateMusic() {
  // Read before the write, so its negation is the new state: a stored 1 gives false and stores 0.
  const bool on = !SoundOn();
  engine::PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0);
  for (const engine::Ref<engine::AudioSource>& source : {bgSource, sfxAudioSource}) {
    if (!source) continue;
    if (on) {
      source->Play();
    } else {
      source->Stop();
    }
  }
}
