/*
 * Drives an AudioManager with one music source and one effect source and checks what the "Sound"
 * setting lets through. The manager reads the setting from PlayerPrefs when it is called, so tests
 * change it behind its back and then call a method. Effects can also arrive by clip name through
 * FoundationHooks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/feedback/AudioManager.h"
#include "foundation/wiring/FoundationHooks.h"
#include "tests/support/EngineTest.h"

namespace {

// Makes a silent mono clip of the given length: 2 seconds at 8000 samples a second are 16000 zero
// samples.
ClipPtr ClipOf(std::string name, double seconds = 2.0) {
  engine::PcmData pcm;
  pcm.channels = 1;
  pcm.frequency = 8000;
  pcm.samples.assign(static_cast<std::size_t>(seconds * 8000), 0);
  return engine::AudioClip::Create(std::move(name), std::move(pcm));
}

class AudioManagerTest : public testing_support::EngineTest {
 protected:
  AudioManagerTest() {
    engine::GameObject* object = engine::GameObject::Create("AudioManager");
    // The sources and clips are all assigned while the scope is still open, so the manager is
    // complete when it closes.
    engine::BuildScope scope;
    audio_ = &object->AddComponent<AudioManager>();
    bg_ = &engine::GameObject::Create("Music", &object->transform())
               ->AddComponent<engine::AudioSource>();
    sfx_ = &engine::GameObject::Create("Sfx", &object->transform())
                ->AddComponent<engine::AudioSource>();
    audio_->bgSource = bg_;
    audio_->sfxAudioSource = sfx_;
    audio_->homeBG = ClipOf("homeBG", 16.0);
    audio_->btn_Click = ClipOf("btn_Click", 0.2);
    audio_->addCoin = ClipOf("addCoin", 0.2);
  }

  // Writes only the stored value; the sources do not react until a method of the manager is
  // called.
  void SetSound(int value) { engine::PlayerPrefs::SetInt("Sound", value); }

  AudioManager* audio_ = nullptr;
  engine::AudioSource* bg_ = nullptr;
  engine::AudioSource* sfx_ = nullptr;
};

TEST_F(AudioManagerTest, ANewPlayerHearsMusicAndEffects) {
  // With no setting stored, sound counts as on, and changing the volume also starts the home
  // music.
  audio_->ChangeVolumeBG(0.8f);
  audio_->PlayAudioEffect(audio_->btn_Click, 1.0f);
  EXPECT_TRUE(bg_->isPlaying());
  EXPECT_EQ(bg_->clip(), audio_->homeBG);
  EXPECT_FLOAT_EQ(bg_->volume(), 0.8f);
  EXPECT_TRUE(sfx_->isPlaying());
}

TEST_F(AudioManagerTest, SoundOffStartsNothingButStillStops) {
  SetSound(0);
  audio_->PlayAudioEffect(audio_->btn_Click, 1.0f);
  audio_->PlayBGAudioSource(audio_->homeBG, true);
  audio_->ChangeVolumeBG(1.0f);
  EXPECT_FALSE(sfx_->isPlaying());
  EXPECT_FALSE(bg_->isPlaying());
  // With the sound off the clip is not even assigned, so nothing is left waiting to play.
  EXPECT_EQ(bg_->clip(), nullptr);

  SetSound(1);
  audio_->PlayBGAudioSource(audio_->homeBG, true);
  SetSound(0);
  // Stopping must ignore the setting, or music started earlier could not be silenced once it is
  // off.
  audio_->StopBGAudioSource();
  EXPECT_FALSE(bg_->isPlaying());
}

TEST_F(AudioManagerTest, MusicAlwaysStartsAtHalfVolume) {
  audio_->ChangeVolumeBG(0.9f);
  audio_->PlayBGAudioSource(audio_->homeBG, false);
  // Starting a track resets the volume, so the 0.9 set before is lost; a caller wanting another
  // level must set it after the start.
  EXPECT_FLOAT_EQ(bg_->volume(), 0.5f);
  EXPECT_FALSE(bg_->loop());
  audio_->PlayBGAudioSource(audio_->homeBG, true);
  EXPECT_TRUE(bg_->loop());
}

TEST_F(AudioManagerTest, SwitchingTheSettingStoresItAndActsOnBothSources) {
  // Both sources get a clip first, because switching the sound back on plays whatever clip each
  // one holds, including an effect that was not playing before.
  sfx_->SetClip(audio_->btn_Click);
  bg_->SetClip(audio_->homeBG);
  bg_->Play();
  audio_->SetStateMusic();
  // The default of -1 tells a stored 0 from a setting that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", -1), 0);
  EXPECT_FALSE(bg_->isPlaying());
  EXPECT_FALSE(sfx_->isPlaying());

  audio_->SetStateMusic();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", -1), 1);
  EXPECT_TRUE(bg_->isPlaying());
  EXPECT_TRUE(sfx_->isPlaying());
}

TEST_F(AudioManagerTest, EffectsStopWhenTheSettingIsOff) {
  audio_->PlayAudioEffect(audio_->btn_Click, 1.0f);
  // Applies the stored setting without flipping it, unlike SetStateMusic.
  audio_->SetStateSoundFx();
  EXPECT_TRUE(sfx_->isPlaying());
  SetSound(0);
  audio_->SetStateSoundFx();
  EXPECT_FALSE(sfx_->isPlaying());
}

TEST_F(AudioManagerTest, FoundationEffectRequestsPlayByClipName) {
  FoundationHooks::playEffect().Invoke("addCoin", 0.7f);
  EXPECT_TRUE(sfx_->isPlaying());
  EXPECT_FLOAT_EQ(sfx_->volume(), 0.7f);
  // Stopped first, so that silence afterwards can be credited to the unknown name, which is
  // ignored.
  sfx_->Stop();
  FoundationHooks::playEffect().Invoke("no such clip", 1.0f);
  EXPECT_FALSE(sfx_->isPlaying());
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItself) {
  engine::GameObject* other = engine::GameObject::Create("AudioManager2");
  other->AddComponent<AudioManager>();
  // The newcomer only marks its object for destruction, and the instance stays with the first
  // manager.
  EXPECT_TRUE(other->pendingDestroy());
  EXPECT_EQ(&AudioManager::Instance(), audio_);
}

}  // namespace
