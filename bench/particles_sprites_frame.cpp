// Frame cost of drawing at 540 x 960: 500 sprites and 200 particles through SDL's software
// renderer (headless pixels), the window's renderer where a display exists, and the null
// device (the simulation-only baseline). Named particles_* so that it links the particle
// library, which brings the renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

namespace {

std::shared_ptr<engine::Sprite> Disc() {
  auto texture = engine::Texture::Create(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const int dx = x - 32, dy = y - 32;
      if (dx * dx + dy * dy < 30 * 30) texture->SetPixel32(x, y, {255, 255, 255, 255});
    }
  texture->Apply();
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, 64.0f);
}

// A camera of size 10 and the sprites and particles scattered over its view; sprites turned
// at random angles, or all upright (which SDL's software renderer draws as plain copies).
void BuildScene(bool turned) {
  engine::Random::InitState(7);
  auto* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>().orthographicSize = 10.0f;
  const auto sprite = Disc();
  for (int i = 0; i < 500; ++i) {
    auto* o = engine::GameObject::Create("Sprite");
    o->transform().SetPosition(
        {engine::Random::Range(-5.5f, 5.5f), engine::Random::Range(-10.0f, 10.0f), 0});
    if (turned) o->transform().SetEulerAngles({0, 0, engine::Random::Range(0.0f, 360.0f)});
    auto& r = o->AddComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.color = {engine::Random::value(), engine::Random::value(), engine::Random::value(), 1};
    r.sortingOrder = i % 7;
  }
  engine::BuildScope scope;
  auto& ps = engine::GameObject::Create("Particles")->AddComponent<engine::ParticleSystem>();
  ps.maxParticles = 200;
  ps.rateOverTime = 400;
  ps.startLifetime = 1000;
  ps.startSpeed = engine::FloatRange(0.5f, 2.0f);
  ps.startSize = engine::FloatRange(0.2f, 0.6f);
  ps.shape = engine::ParticleShape::Circle;
  ps.shapeRadius = 5;
}

void RunFrames(benchmark::State& state, engine::Engine& engine) {
  BuildScene(state.range(0) != 0);
  for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60.0f);  // particles fill to 200
  for (auto _ : state) {
    engine.Frame(1.0f / 60.0f);
    engine::RenderSystem::Ensure().Present();
  }
  state.counters["sprites"] = 500;
  state.counters["particles"] = 200;
}

void BM_SoftwareRenderer(benchmark::State& state) {
  engine::Engine engine;
  if (!engine::RenderSystem::Ensure().UseSoftwareScreen()) {
    state.SkipWithError("no software renderer");
    return;
  }
  RunFrames(state, engine);
}
BENCHMARK(BM_SoftwareRenderer)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WindowRenderer(benchmark::State& state) {
  engine::Engine engine;
  std::string error;
  auto window = engine::Window::Open(engine::WindowSettings{}, error);
  if (!window) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  RunFrames(state, engine);
}
BENCHMARK(BM_WindowRenderer)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NullRenderer(benchmark::State& state) {
  engine::Engine engine;
  RunFrames(state, engine);
}
BENCHMARK(BM_NullRenderer)->ArgName("turned")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
