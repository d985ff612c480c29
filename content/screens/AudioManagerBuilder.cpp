/*
 * Builds the audio manager with two child sources, one for music and one for effects, and loads
 * its clips by name. Separate sources let the looping music run on while effects play.
 */
#include "content/screens/AudioManagerBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/feedback/AudioManager.h"

AudioManager& BuildAudioManager() {
  engine::BuildScope scope;
  engine::GameObject* object = engine::GameObject::Create("AudioManager");
  auto& audio = object->AddComponent<AudioManager>();
  auto& music = engine::GameObject::Create("Music", &object->transform())
                    ->AddComponent<engine::AudioSource>();
  // Only the music source is set to loop; the effects source keeps its default.
  music.SetLoop(true);
  audio.bgSource = music;
  audio.sfxAudioSource = engine::GameObject::Create("Effects", &object->transform())
                             ->AddComponent<engine::AudioSource>();
  // Pairs each clip field with the name it is loaded by. The table holds addresses of fields in
  // the manager just created, so the loop below fills them in place, and a new clip needs just one
  // more row.
  const std::pair<ClipPtr*, const char*> clips[] = {{&audio.homeBG, "homeBG"},
                                                    {&audio.btn_Click, "btn_Click"},
                                                    {&audio.winNewRecord, "winNewRecord"},
                                                    {&audio.winBase, "winBase"},
                                                    {&audio.loseBase, "loseBase"},
                                                    {&audio.openMap, "openMap"},
                                                    {&audio.addCoin, "addCoin"},
                                                    {&audio.countDown, "countDown"},
                                                    {&audio.startFall, "startFall"},
                                                    {&audio.unlockItem, "unlockItem"},
                                                    {&audio.getReward, "getReward"},
                                                    {&audio.scream, "scream"}};
  for (const auto& [clip, name] : clips) *clip = engine::AudioClip::Load(name);
  return audio;
}
