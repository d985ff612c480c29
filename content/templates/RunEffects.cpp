#include "content/templates/RunEffects.h"

#include "content/templates/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "menus/settings/ChangeBloodColor.h"

namespace run_effects {
namespace {

struct Burst {
  const char* art;
  int count;
  engine::FloatRange lifetime;
  engine::FloatRange speed;
  engine::FloatRange size;
  engine::ColorRange color;
  float gravity;
  float radius;
  int sortingOrder;
  bool lands = false;  // stops on the ground instead of falling through it
};

void Fill(engine::GameObject& root, const Burst& b) {
  auto& ps = root.AddComponent<engine::ParticleSystem>();
  ps.loop = false;
  ps.duration = 0.1f;
  ps.rateOverTime = 0.0f;
  ps.bursts = {{0.0f, b.count, 1, 0.01f}};
  ps.startLifetime = b.lifetime;
  ps.startSpeed = b.speed;
  ps.startSize = b.size;
  ps.startRotation = engine::FloatRange(0.0f, 360.0f);
  ps.startColor = b.color;
  ps.gravityModifier = b.gravity;
  ps.simulationSpace = engine::ParticleSpace::World;
  ps.shape = engine::ParticleShape::Circle;
  ps.shapeRadius = b.radius;
  ps.colorOverLifetimeEnabled = true;
  ps.colorOverLifetime = engine::Gradient({{engine::Color::white(), 0.0f}},
                                          {{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
  ps.sprite = ArtLibrary::Sprite(b.art, glm::vec2(0.5f));
  ps.sortingOrder = b.sortingOrder;
  if (const int ground = engine::Layers::NameToLayer("Ground"); b.lands && ground >= 0)
    ps.collidesWith = 1u << static_cast<unsigned>(ground);
}

engine::Prefab Make(const char* name, Burst b) {
  return {name, [b](engine::GameObject& root) { Fill(root, b); }};
}

constexpr engine::Color kBloodDark{0.45f, 0.02f, 0.04f, 1.0f};
constexpr engine::Color kBloodLight{0.80f, 0.08f, 0.10f, 1.0f};

// A blood burst: its colour follows the remote setting "isRealBlood" when it starts.
engine::Prefab Bleeding(const char* name, Burst b) {
  engine::Prefab prefab = Make(name, b);
  return {prefab.name, [build = std::move(prefab.build)](engine::GameObject& root) {
            build(root);
            root.AddComponent<ChangeBloodColor>();
          }};
}

}  // namespace

engine::Prefab Blood() {
  return Bleeding("Blood", {"effects/blood",
                            10,
                            {0.35f, 0.7f},
                            {3.0f, 9.0f},
                            {0.12f, 0.28f},
                            {kBloodDark, kBloodLight},
                            3.0f,
                            0.1f,
                            30,
                            true});
}

engine::Prefab TearBlood() {
  return Bleeding("TearBlood", {"effects/blood",
                                3,
                                {0.4f, 0.8f},
                                {2.0f, 6.0f},
                                {0.15f, 0.3f},
                                {kBloodDark, kBloodLight},
                                3.0f,
                                0.05f,
                                30,
                                true});
}

engine::Prefab Dust() {
  return Make("Dust", {"effects/puff",
                       8,
                       {0.5f, 1.2f},
                       {1.0f, 4.0f},
                       {0.4f, 0.9f},
                       {{0.62f, 0.58f, 0.52f, 0.8f}, {0.80f, 0.77f, 0.72f, 0.8f}},
                       -0.1f,
                       0.3f,
                       25});
}

engine::Prefab Gears() {
  return Make("Gears", {"effects/gear",
                        6,
                        {0.5f, 0.9f},
                        {4.0f, 10.0f},
                        {0.2f, 0.4f},
                        {{0.45f, 0.47f, 0.50f, 1.0f}, {0.75f, 0.77f, 0.80f, 1.0f}},
                        3.0f,
                        0.2f,
                        30,
                        true});
}

engine::Prefab Meteor() {
  return Make("Meteor", {"effects/spark",
                         14,
                         {0.3f, 0.8f},
                         {2.0f, 7.0f},
                         {0.2f, 0.5f},
                         {{1.0f, 0.55f, 0.1f, 1.0f}, {1.0f, 0.9f, 0.3f, 1.0f}},
                         0.5f,
                         0.4f,
                         30});
}

engine::Prefab Explosion() {
  return {"Explosion", [](engine::GameObject& root) {
            // The fire ball, fast and short.
            Fill(root, {"effects/puff",
                        40,
                        {0.5f, 1.5f},
                        {8.0f, 25.0f},
                        {0.8f, 2.2f},
                        {{1.0f, 0.35f, 0.05f, 1.0f}, {1.0f, 0.85f, 0.2f, 1.0f}},
                        0.2f,
                        1.0f,
                        40});
            // The smoke, slower and rising, behind the fire.
            Fill(*engine::GameObject::Create("Smoke", &root.transform()),
                 {"effects/puff",
                  24,
                  {1.5f, 3.0f},
                  {2.0f, 7.0f},
                  {1.5f, 3.5f},
                  {{0.25f, 0.24f, 0.23f, 0.85f}, {0.55f, 0.53f, 0.50f, 0.7f}},
                  -0.15f,
                  1.5f,
                  39});
          }};
}

}  // namespace run_effects
