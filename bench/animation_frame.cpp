// Frame cost of animation players posing doll-like hierarchies: fourteen parts, each with a
// rotation and a position curve, in a looping clip.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kParts = 14;

// Builds the clip the dolls share. It loops, so posing goes on however many frames the benchmark
// runs.
std::shared_ptr<const engine::AnimationClip> SwayClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "sway";
  clip->length = 2.0f;
  clip->loop = true;
  for (int i = 0; i < kParts; ++i) {
    // Must match the names of the children made in BM_FramePosingDolls, since the curves find
    // their parts by path.
    const std::string path = "Part" + std::to_string(i);
    // Swings to 30 and back to 0 over the clip's 2 seconds, so the rotation meets itself at the
    // loop.
    clip->SetCurve(path, engine::AnimatedProperty::EulerZ,
                   engine::AnimationCurve({{0, 0, 0, 0}, {1, 30, 0, 0}, {2, 0, 0, 0}}));
    clip->SetCurve(path, engine::AnimatedProperty::PositionY,
                   engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 0.5f));
  }
  return clip;
}

// The dolls are built before the timed loop, so only engine.Frame is measured.
void BM_FramePosingDolls(benchmark::State& state) {
  engine::Engine engine;
  const auto clip = SwayClip();
  for (int d = 0; d < state.range(0); ++d) {
    auto* doll = engine::GameObject::Create("Doll");
    for (int i = 0; i < kParts; ++i)
      engine::GameObject::Create("Part" + std::to_string(i), &doll->transform());
    auto& player = doll->AddComponent<engine::Animation>();
    player.AddClip(clip);
    player.Play("sway");
  }
  for (auto _ : state) engine.Frame(kFrameSeconds);
  // Counts posed parts: 50 dolls of 14 parts make 700 items a frame.
  state.SetItemsProcessed(state.iterations() * state.range(0) * kParts);
}
BENCHMARK(BM_FramePosingDolls)->Arg(2)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
