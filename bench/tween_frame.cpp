// Frame cost of the tween system: many running transform tweens, and lists whose every cell
// gets a fresh tween each frame (each new one replacing the cell's older one).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

std::vector<engine::Transform*> MakeObjects(int count) {
  std::vector<engine::Transform*> objects;
  for (int i = 0; i < count; ++i)
    objects.push_back(&engine::GameObject::Create("cell")->transform());
  return objects;
}

void BM_FrameWithRunningTweens(benchmark::State& state) {
  engine::Engine engine;
  // Loops of -1 with Yoyo keep the tweens running however long the benchmark iterates, so the load
  // is the same in the last frame as in the first.
  for (engine::Transform* t : MakeObjects(static_cast<int>(state.range(0))))
    engine::DOLocalMove(*t, {5.0f, 3.0f, 0.0f}, 1.0f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  // One frame outside the timed loop keeps the tweens' first update out of the measurement.
  engine.Frame(kFrameSeconds);
  for (auto _ : state) engine.Frame(kFrameSeconds);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_FrameRetweeningEveryCell(benchmark::State& state) {
  engine::Engine engine;
  const std::vector<engine::Transform*> cells = MakeObjects(static_cast<int>(state.range(0)));
  float scale = 1.0f;
  for (auto _ : state) {
    // Starting from 1, the target goes 1.1, 0.9, 1.1 and so on, so each frame's tween has
    // somewhere new to go.
    scale = scale > 1.0f ? 0.9f : 1.1f;
    // 0.02 s outlasts a frame of about 0.0167 s, so the last frame's tween is still unfinished
    // when its replacement arrives.
    for (engine::Transform* t : cells)
      engine::DOScale(*t, scale, 0.02f).SetEase(engine::Ease::Linear);
    engine.Frame(kFrameSeconds);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameRetweeningEveryCell)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
