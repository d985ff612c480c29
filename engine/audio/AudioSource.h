#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips: one main clip (Play, Pause, Stop, loop) and any number of fire-and-forget
// one-shots over it. Sounds run on real time, unaffected by the time scale, at the source's
// pitch: a 1 s clip at pitch 2 ends after 0.5 s. Volume, pitch and mute apply at once to
// every sound of the source, also while it plays. Disabling the source stops its sounds.
class AudioSource final : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A different clip stops the main clip's sound.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  // 0 to 1.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // Playback rate, 0 (held still) to 10; 1 is as recorded.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Silences the source; its sounds go on (and end) unheard.
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Plays the clip whenever the source is enabled (at wake too). Off by default.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Plays the clip from its start (resumes it when paused). Without a clip nothing plays; a
  // disabled source logs a warning and plays nothing.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Holds the clip and every one-shot where they are; UnPause or Play goes on from there.
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever plays, at volume × volumeScale. Stop ends it too.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  // True while the clip or a one-shot is sounding (not while paused).
  bool isPlaying() const;
  // Seconds into the main clip (0 when it is not playing). Setting it seeks while it plays.
  float time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  struct Sound {
    std::shared_ptr<const AudioClip> clip;
    double time = 0.0;
    float volumeScale = 1.0f;
    VoiceId voice = 0;
  };

  VoiceParams ParamsFor(const Sound& sound, bool looping) const;
  void PushParams();
  Sound StartSound(std::shared_ptr<const AudioClip> clip, float volumeScale, bool looping);
  bool CanPlay() const;
  void StopAll();
  // Whether the sound has reached its end and was released.
  bool Step(Sound& sound, double seconds, bool looping, AudioBackend* out);
  // Advances every sound by `realSeconds` × pitch; sounds that reach their end stop. Run by
  // the AudioSystem once per frame. Returns whether anything is left playing or paused.
  bool Advance(double realSeconds);

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  bool paused_ = false;
  std::optional<Sound> main_;
  std::vector<Sound> oneShots_;
};

}  // namespace engine
