/*
 * Runs AudioSource components frame by frame against a null output and checks what a caller can
 * observe: whether the source plays, where its playhead stands, and which voices the output holds.
 * A test builds a source with MakeSource, starts it, then steps simulated time in frames of kDt,
 * so a sound's length shows up as a frame count. The voice list is the second witness: it shows
 * overlap, gain and release, which isPlaying alone can't tell apart.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/EngineTest.h"

namespace {

using audio_test::ClipOf;
using audio_test::NullOutput;
using engine::AudioSource;

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  // One frame is 1/8 s, so sums of frames land exactly on quarter and half seconds and the frame
  // counts don't hang on rounding.
  static constexpr float kDt = 0.125f;  // a frame, exact in binary

  // With no clip given, the source has no main sound and can only be heard through one-shots. The
  // component belongs to the created object, so the reference is good only until that object is
  // destroyed.
  AudioSource& MakeSource(std::shared_ptr<const engine::AudioClip> clip = nullptr) {
    auto* object = engine::GameObject::Create("speaker");
    auto& source = object->AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
  }
  // Frames of kDt until the source falls silent (at most `limit`).
  int FramesUntilSilent(const AudioSource& source, int limit = 100) {
    // Playing is tested before each frame, so a source that is already silent gives 0. A result
    // equal to `limit` means the sound never ended, as with a loop.
    int frames = 0;
    while (source.isPlaying() && frames < limit) {
      Frames(1, kDt);
      ++frames;
    }
    return frames;
  }
};

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthAtThePitch) {
  const struct {
    float pitch;
    // Counts round up to the frame in which the clip ends: at pitch 1.5 it lasts 0.667 s, or 5.33
    // frames, so it falls silent in the sixth.
    int frames;  // of 0.125 s for a 1 s clip
  } cases[] = {{1.0f, 8}, {2.0f, 4}, {0.5f, 16}, {1.5f, 6}};
  for (const auto& c : cases) {
    AudioSource& source = MakeSource(ClipOf(1.0));
    source.SetPitch(c.pitch);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(FramesUntilSilent(source), c.frames) << "pitch " << c.pitch;
    EXPECT_EQ(source.time(), 0.0f);
  }
  // The four sources still exist here, so a zero count shows that a clip's natural end gives its
  // voice back.
  EXPECT_EQ(NullOutput().voices().size(), 0u);
}

TEST_F(AudioSourceTest, SoundsRunOnRealTimeWhateverTheTimeScale) {
  // With scaled time standing still, 0.5 s must still pass in 4 frames; playback tied to scaled
  // time would run into the limit of 100.
  engine::Time::SetTimeScale(0.0f);
  AudioSource& source = MakeSource(ClipOf(0.5));
  source.Play();
  EXPECT_EQ(FramesUntilSilent(source), 4);
}

TEST_F(AudioSourceTest, ALoopWrapsAndTakesPitchAndVolumeWhilePlaying) {
  AudioSource& source = MakeSource(ClipOf(1.0));
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  // The 1 s clip wraps twice in 2.5 s, which leaves the playhead at 0.5.
  Frames(20, kDt);  // 2.5 s
  ASSERT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.5f);

  source.SetPitch(2.0f);
  source.SetVolume(0.25f);
  ASSERT_EQ(NullOutput().voices().size(), 1u);
  Frames(1, kDt);
  EXPECT_FLOAT_EQ(source.time(), 0.75f);  // 0.125 s at double speed

  // The voice got the new settings while it kept playing: one voice all along.
  const auto voices = NullOutput().voices();
  ASSERT_EQ(voices.size(), 1u);
  const engine::VoiceParams heard = voices[0].params;
  EXPECT_FLOAT_EQ(heard.pitch, 2.0f);
  EXPECT_FLOAT_EQ(heard.gain, 0.25f);
  EXPECT_TRUE(heard.loop);

  // Clearing the loop doesn't cut the sound off: the pass under way plays on to the clip's end.
  source.SetLoop(false);
  EXPECT_EQ(FramesUntilSilent(source), 1);  // 0.25 s left at pitch 2
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlaying) {
  AudioSource& source = MakeSource(ClipOf(1.0, "main"));
  source.SetVolume(0.8f);
  source.Play();
  // One-shots get voices of their own beside the main clip, hence three voices.
  source.PlayOneShot(ClipOf(0.25, "short"), 0.5f);
  source.PlayOneShot(ClipOf(2.0, "long"));
  EXPECT_EQ(NullOutput().voices().size(), 3u);

  Frames(2, kDt);
  EXPECT_EQ(NullOutput().voices().size(), 2u);  // the short one-shot is over
  // Eight frames have now passed in all, the full 1 s of the main clip.
  Frames(6, kDt);
  EXPECT_EQ(NullOutput().voices().size(), 1u);  // so is the main clip
  EXPECT_TRUE(source.isPlaying());              // the long one-shot still sounds
  // The long one-shot needs 16 frames and has had 8, so 8 remain.
  EXPECT_EQ(FramesUntilSilent(source), 8);
}

TEST_F(AudioSourceTest, OneShotGainIsTheVolumeTimesTheScaleAndMuteSilencesAll) {
  AudioSource& source = MakeSource();
  source.SetVolume(0.8f);
  source.PlayOneShot(ClipOf(1.0), 0.5f);
  // Gives -1 unless exactly one voice exists. No expected gain is negative, so a wrong voice count
  // fails the same check.
  const auto gainOfOnlyVoice = [] {
    const auto voices = NullOutput().voices();
    return voices.size() == 1 ? voices[0].params.gain : -1.0f;
  };
  EXPECT_FLOAT_EQ(gainOfOnlyVoice(), 0.4f);
  // Mute reaches a voice that is already sounding, with no frame in between.
  source.SetMute(true);
  EXPECT_FLOAT_EQ(gainOfOnlyVoice(), 0.0f);
  EXPECT_TRUE(source.isPlaying());  // muted sounds go on and end as usual
  EXPECT_EQ(FramesUntilSilent(source), 8);
}

TEST_F(AudioSourceTest, StopPauseAndPlayAgain) {
  AudioSource& source = MakeSource(ClipOf(1.0));
  source.Play();
  source.PlayOneShot(ClipOf(1.0));
  Frames(2, kDt);

  // A one-shot is sounding too, so isPlaying turns false only if the pause holds it as well as the
  // main clip.
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  // Ten frames are 1.25 s, longer than the whole clip, so a playhead that kept moving would be
  // noticed.
  Frames(10, kDt);
  EXPECT_FLOAT_EQ(source.time(), 0.25f);  // held while paused
  source.Play();                          // resumes rather than restarts
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.25f);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(NullOutput().voices().size(), 0u);

  source.Play();
  Frames(2, kDt);
  // Play on a sounding source replaces its voice instead of adding one, unlike PlayOneShot, so the
  // count below stays at 1.
  source.Play();  // restarts from the beginning
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_EQ(NullOutput().voices().size(), 1u);
}

TEST_F(AudioSourceTest, DisabledSourcesAreSilentAndDestroyedOnesLetGo) {
  AudioSource& source = MakeSource(ClipOf(1.0));
  source.SetLoop(true);
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(NullOutput().voices().size(), 0u);

  // Emptied so that the count below covers just the two refused calls, one line for each.
  log_.Clear();
  source.Play();
  source.PlayOneShot(ClipOf(1.0));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(log_.lines().size(), 2u);

  source.SetEnabled(true);
  source.Play();
  EXPECT_EQ(NullOutput().voices().size(), 1u);
  engine::Object::Destroy(&source.gameObject());
  // The voice count is read after a frame has run on the destroyed object; `source` must not be
  // used from here on.
  Frames(1, kDt);
  EXPECT_EQ(NullOutput().voices().size(), 0u);
}

// A missing clip is accepted quietly, with nothing logged, whereas playing on a disabled source
// logs a line.
TEST_F(AudioSourceTest, NothingToPlayIsNotAnError) {
  AudioSource& source = MakeSource();
  source.Play();
  source.PlayOneShot(nullptr);
  source.Pause();
  source.UnPause();
  source.SetTime(3.0f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
  auto* object = engine::GameObject::Create("music");
  {
    engine::BuildScope scope;
    auto& source = object->AddComponent<AudioSource>();
    // The clip and the flag are set after AddComponent has returned, so both belong inside the
    // build scope for the source to start with them.
    source.SetClip(ClipOf(1.0));
    source.SetPlayOnAwake(true);
  }
  auto* source = object->GetComponent<AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  // Switching the object off and on starts the sound again without a call to Play.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  AudioSource& source = MakeSource(ClipOf(1.0));
  source.Play();
  source.SetClip(ClipOf(2.0));
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  // Sixteen frames are 2 s, the new clip's length from its beginning.
  EXPECT_EQ(FramesUntilSilent(source), 16);
}

TEST_F(AudioSourceTest, SeekingMovesThePlayhead) {
  AudioSource& source = MakeSource(ClipOf(1.0));
  source.Play();
  // Leaves 0.25 s of the clip, which is 2 frames.
  source.SetTime(0.75f);
  EXPECT_EQ(FramesUntilSilent(source), 2);
}

}  // namespace
