/*
 * Stores what each voice is told in a slot and renders nothing; a call with a stale or zero handle
 * finds no slot and changes nothing.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

VoiceId NullAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                const VoiceParams& params, double offsetSeconds) {
  const VoiceId id = voices_.Acquire(kMaxVoices);
  // With 4096 voices live, Acquire returns 0, Find then gives null, and the caller gets 0 with
  // nothing stored.
  if (Voice* v = voices_.Find(id)) *v = Voice{clip, params, false, offsetSeconds};
  return id;
}

void NullAudioBackend::SetParams(VoiceId voice, const VoiceParams& params) {
  if (Voice* v = voices_.Find(voice)) v->params = params;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (Voice* v = voices_.Find(voice)) v->paused = paused;
}

void NullAudioBackend::Seek(VoiceId voice, double offsetSeconds) {
  if (Voice* v = voices_.Find(voice)) v->offsetSeconds = offsetSeconds;
}

std::vector<NullAudioBackend::Voice> NullAudioBackend::voices() {
  std::vector<Voice> live;
  voices_.ForEachLive([&live](VoiceId, const Voice& v) { live.push_back(v); });
  return live;
}

}  // namespace engine
