// Frame cost of the sound logic on the silent output: looping sources whose pitch changes
// every frame (engines, slow motion) and bursts of one-shots (hits).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Makes a clip of zero samples, which is silence. The length follows the default frequency of
// PcmData: at 44100 Hz, 2 seconds would be 88200 samples.
std::shared_ptr<const engine::AudioClip> Clip(double seconds) {
  engine::PcmData pcm;
  pcm.samples.assign(static_cast<std::size_t>(seconds * pcm.frequency), 0);
  return engine::AudioClip::Create("bench", std::move(pcm));
}

// Call with an Engine alive. The pointers do not own the sources and are used only while that
// engine exists.
std::vector<engine::AudioSource*> MakeSources(int count) {
  std::vector<engine::AudioSource*> sources;
  for (int i = 0; i < count; ++i)
    sources.push_back(&engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>());
  return sources;
}

void BM_FrameWithLoopsChangingPitch(benchmark::State& state) {
  engine::Engine engine;
  const auto loop = Clip(2.0);
  const auto sources = MakeSources(static_cast<int>(state.range(0)));
  for (engine::AudioSource* s : sources) {
    s->SetClip(loop);
    s->SetLoop(true);
    s->Play();
  }
  float pitch = 1.0f;
  for (auto _ : state) {
    // Climbs from 1 in steps of 0.01 to just past 4 and then drops back to 1, so no frame sets the
    // same pitch as the one before.
    pitch = pitch > 4.0f ? 1.0f : pitch + 0.01f;
    for (engine::AudioSource* s : sources) s->SetPitch(pitch);
    engine.Frame(kFrameSeconds);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithLoopsChangingPitch)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_FrameWithHitBursts(benchmark::State& state) {
  engine::Engine engine;
  const auto hit = Clip(0.3);
  const auto sources = MakeSources(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A 0.3 second clip spans 18 frames, so new hits start while earlier ones are still due to
    // sound: 14 sources would reach about 14 x 18 = 252 at once if none were cut short.
    for (engine::AudioSource* s : sources) s->PlayOneShot(hit, 0.7f);
    engine.Frame(kFrameSeconds);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithHitBursts)->Arg(14)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
