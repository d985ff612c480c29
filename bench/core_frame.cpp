// Frame cost of the component model: a scene of 2,000 objects, each with an updating component.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0.0f;
  void Update() override { angle += 0.5f; }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  engine::Engine engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
  engine.Frame(1.0f / 60.0f);
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
