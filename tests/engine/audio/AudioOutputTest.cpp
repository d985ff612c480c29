/*
 * Runs audio sources against the silent output and against OpenAL Soft's null driver, so no sound
 * hardware is needed. A test hands a backend to an AudioSystem, adds that to the engine, makes
 * sources and then steps frames, which is what moves playback on in the silent output. Along the
 * way the log shows whether the output was opened and whether any call failed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/EngineTest.h"

namespace {

using audio_test::ClipOf;
using engine::AudioSource;
using engine::AudioSystem;
using engine::OpenAlBackend;

// OpenAL Soft reads its driver list once, at its first call: give it only the null driver
// (renders to nowhere at real-time pace), so these tests never touch a real device.
const bool kNullDriverOnly = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

class AudioOutputTest : public testing_support::EngineTest {
 protected:
  AudioSource& MakeSource(std::shared_ptr<const engine::AudioClip> clip) {
    auto& source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
  }
};

TEST_F(AudioOutputTest, WithoutADeviceTheGameRunsSilentWithOneLogLine) {
  ASSERT_TRUE(kNullDriverOnly);
  // Open returns a usable backend even when the device does not exist, so the caller has no null
  // to handle.
  auto backend = OpenAlBackend::Open("no such device");
  EXPECT_EQ(backend->name(), "null");
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("running silent"), std::string::npos);

  auto& audio = engine_->AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
  AudioSource& source = MakeSource(ClipOf(0.5));
  source.Play();
  // Three frames reach 0.375 s of a 0.5 s clip; the fourth lands exactly on its end, where the
  // source stops.
  Frames(3, 0.125f);
  EXPECT_TRUE(source.isPlaying());
  Frames(1, 0.125f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(&AudioSystem::Get(), &audio);
  EXPECT_EQ(log_.lines().size(), 1u);
}

TEST_F(AudioOutputTest, SoundsWithoutAnOpenedOutputPlaySilently) {
  // No AudioSystem is added here, yet Get() must still supply one, with the silent backend.
  AudioSource& source = MakeSource(ClipOf(0.25));
  source.Play();
  EXPECT_EQ(AudioSystem::Get().backend().name(), "null");
  Frames(2, 0.125f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioOutputTest, TheListenerVolumeReachesTheOutput) {
  AudioSource& source = MakeSource(ClipOf(1.0));
  source.Play();
  engine::AudioListener::SetVolume(0.3f);
  Frames(1);
  EXPECT_FLOAT_EQ(audio_test::NullOutput().masterGain(), 0.3f);
  // A volume above the range is clamped, so 7 reaches the output as 1.
  engine::AudioListener::SetVolume(7.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(audio_test::NullOutput().masterGain(), 1.0f);
}

// The device path end to end on OpenAL Soft's null driver: every call is accepted and the
// source logic is the same as on the silent output.
TEST_F(AudioOutputTest, OpenAlPlaysLoopsOneShotsAndChangesWithoutErrors) {
  ASSERT_TRUE(kNullDriverOnly);
  auto backend = OpenAlBackend::Open();
  ASSERT_EQ(backend->name(), "OpenAL") << (log_.lines().empty() ? "" : log_.lines()[0]);
  engine_->AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
  log_.Clear();

  AudioSource& music = MakeSource(ClipOf(1.0, "loop"));
  music.SetLoop(true);
  music.Play();
  AudioSource& hits = MakeSource(nullptr);
  const auto hit = ClipOf(0.25, "hit");
  // The source has no clip of its own; the one-shots bring theirs and overlap on it.
  for (int i = 0; i < 5; ++i) hits.PlayOneShot(hit, 0.5f);
  // Twelve frames are 1.5 s, enough for the one-second loop to wrap and the 0.25 s hits to end.
  // Meanwhile pitch climbs from 1.0 to 2.1 and volume falls from 1.0 to 0.45.
  for (int frame = 0; frame < 12; ++frame) {
    music.SetPitch(1.0f + 0.1f * static_cast<float>(frame));
    music.SetVolume(1.0f - 0.05f * static_cast<float>(frame));
    Frames(1, 0.125f);
  }
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(hits.isPlaying());
  music.Pause();
  music.UnPause();
  music.SetTime(0.5f);
  music.Stop();
  Frames(2, 0.125f);
  // The log was cleared after opening, so any line left comes from playback and fails the test
  // with its own text.
  for (const auto& line : log_.lines()) ADD_FAILURE() << line;
}

}  // namespace
