#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/wiring/Singleton.h"

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// The scene-wide sound service: one music source, one effect source and the shared clips.
// Every operation that starts a sound asks the stored setting "Sound" (1 on, the default;
// 0 off) at the moment it is called; nothing is cached.
class AudioManager : public Singleton<AudioManager> {
 public:
  // Set on the scene object.
  engine::Ref<engine::AudioSource> bgSource;
  engine::Ref<engine::AudioSource> sfxAudioSource;
  ClipPtr homeBG, btn_Click, winNewRecord, winBase, loseBase, openMap, addCoin, countDown,
      startFall, unlockItem, getReward, scream;

  // Registers and answers the foundation's effect requests (the coin label's "addCoin").
  void Awake() override;

  // The stored setting: true unless "Sound" is 0.
  static bool SoundOn();
  // The shared clip with that field name, or null.
  ClipPtr ClipNamed(std::string_view name) const;

  // With sound on: plays the clip once on the effect source at `volume`, over earlier ones.
  void PlayAudioEffect(const ClipPtr& audioEffect, float volume);
  // With sound on: plays the clip on the music source at volume 0.5.
  void PlayBGAudioSource(const ClipPtr& audioEffect, bool isLoop);
  // Stops the music whatever the setting.
  void StopBGAudioSource();
  // Sets the music volume; starts homeBG when the music source has no clip and sound is on.
  void ChangeVolumeBG(float volume);
  // With sound off: stops the effect source.
  void SetStateSoundFx();
  // Switches the setting, then plays both sources when it is now on and stops them when off.
  void SetStateMusic();
};
