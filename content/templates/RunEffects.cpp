/*
 * Turns short tables of numbers into one-shot particle effects. Each template function keeps a
 * static Look, holding its Burst, the shared fade and the picture, and returns a prefab whose
 * builder hands that Look to Fill. Fill puts a particle system on the root and copies the values
 * over, loading the picture on first use. Looks are shared by all copies of an effect, so a change
 * to one at run time would reach every later copy.
 */
#include "content/templates/RunEffects.h"

#include <memory>

#include "content/templates/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "menus/settings/ChangeBloodColor.h"

namespace run_effects {
namespace {

// Filled by position in the templates below, so a new field belongs at the end with a default, as
// `lands` has; entries that leave it out get false.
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

// A burst with what all its copies share, made once instead of for each copy: the fade and,
// from the first copy on, the picture. With `bleeds` the copy's colour follows the remote
// setting "isRealBlood" when it starts.
struct Look {
  // The colour key is plain white, leaving the tint to the burst's own colour range. Alpha holds
  // at 1 until 60% of a particle's life and then drops to 0: one that lives 1 second starts to
  // fade at 0.6.
  explicit Look(const Burst& b, bool bleeding = false)
      : burst(b),
        bleeds(bleeding),
        fade({{engine::Color::white(), 0.0f}}, {{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}}) {}
  Burst burst;
  bool bleeds;
  engine::Gradient fade;
  std::shared_ptr<engine::Sprite> sprite;
};

void Fill(engine::GameObject& root, Look& look) {
  const Burst& b = look.burst;
  auto& ps = root.AddComponent<engine::ParticleSystem>();
  ps.loop = false;
  ps.duration = 0.1f;
  ps.rateOverTime = 0.0f;
  // With the steady rate at 0 this burst is the sole source of particles, so `count` is the whole
  // amount: 10 for a hit's blood, 40 and 24 for the two halves of an explosion.
  ps.bursts = {{0.0f, b.count, 1, 0.01f}};
  ps.startLifetime = b.lifetime;
  ps.startSpeed = b.speed;
  ps.startSize = b.size;
  ps.startRotation = engine::FloatRange(0.0f, 360.0f);
  ps.startColor = b.color;
  ps.gravityModifier = b.gravity;
  // Particles in world space stay on their own path when the object that emitted them moves on or
  // turns.
  ps.simulationSpace = engine::ParticleSpace::World;
  ps.shape = engine::ParticleShape::Circle;
  ps.shapeRadius = b.radius;
  ps.colorOverLifetimeEnabled = true;
  ps.colorOverLifetime = look.fade;
  // Loaded here rather than in Look's constructor, so asking for a template costs no picture; the
  // first copy pays for it and later ones share the pointer.
  if (!look.sprite) look.sprite = ArtLibrary::Sprite(b.art, glm::vec2(0.5f));
  ps.sprite = look.sprite;
  ps.sortingOrder = b.sortingOrder;
  // A negative index means that there is no such layer. It must be ruled out before the shift,
  // which is undefined for a negative count turned into a huge unsigned one. For layer 8 the mask
  // would be 1u << 8 = 256, that single layer.
  if (const int ground = engine::Layers::NameToLayer("Ground"); b.lands && ground >= 0)
    ps.collidesWith = 1u << static_cast<unsigned>(ground);
  // Added last, once the system and its start colour are in place.
  if (look.bleeds) root.AddComponent<ChangeBloodColor>();
}

constexpr engine::Color kBloodDark{0.45f, 0.02f, 0.04f, 1.0f};
constexpr engine::Color kBloodLight{0.80f, 0.08f, 0.10f, 1.0f};

}  // namespace

// Each template's look lives as long as the program (the pictures' cache does too), so that
// its builder captures nothing: copying a template copies its name only.

engine::Prefab Blood() {
  static Look look(Burst{"effects/blood",
                         10,
                         {0.35f, 0.7f},
                         {3.0f, 9.0f},
                         {0.12f, 0.28f},
                         {kBloodDark, kBloodLight},
                         3.0f,
                         0.1f,
                         30,
                         true},
                   true);
  return {"Blood", [](engine::GameObject& root) { Fill(root, look); }};
}

engine::Prefab TearBlood() {
  // Fewer drops than a hit's blood, 3 against 10, but slightly larger and longer lived.
  static Look look(Burst{"effects/blood",
                         3,
                         {0.4f, 0.8f},
                         {2.0f, 6.0f},
                         {0.15f, 0.3f},
                         {kBloodDark, kBloodLight},
                         3.0f,
                         0.05f,
                         30,
                         true},
                   true);
  return {"TearBlood", [](engine::GameObject& root) { Fill(root, look); }};
}

engine::Prefab Dust() {
  // The negative gravity makes the puffs drift upwards, and without `lands` they ignore the ground
  // they start from.
  static Look look(Burst{"effects/puff",
                         8,
                         {0.5f, 1.2f},
                         {1.0f, 4.0f},
                         {0.4f, 0.9f},
                         {{0.62f, 0.58f, 0.52f, 0.8f}, {0.80f, 0.77f, 0.72f, 0.8f}},
                         -0.1f,
                         0.3f,
                         25});
  return {"Dust", [](engine::GameObject& root) { Fill(root, look); }};
}

engine::Prefab Gears() {
  static Look look(Burst{"effects/gear",
                         6,
                         {0.5f, 0.9f},
                         {4.0f, 10.0f},
                         {0.2f, 0.4f},
                         {{0.45f, 0.47f, 0.50f, 1.0f}, {0.75f, 0.77f, 0.80f, 1.0f}},
                         3.0f,
                         0.2f,
                         30,
                         true});
  return {"Gears", [](engine::GameObject& root) { Fill(root, look); }};
}

engine::Prefab Meteor() {
  static Look look(Burst{"effects/spark",
                         14,
                         {0.3f, 0.8f},
                         {2.0f, 7.0f},
                         {0.2f, 0.5f},
                         {{1.0f, 0.55f, 0.1f, 1.0f}, {1.0f, 0.9f, 0.3f, 1.0f}},
                         0.5f,
                         0.4f,
                         30});
  return {"Meteor", [](engine::GameObject& root) { Fill(root, look); }};
}

engine::Prefab Explosion() {
  // The fire ball, fast and short.
  static Look fire(Burst{"effects/puff",
                         40,
                         {0.5f, 1.5f},
                         {8.0f, 25.0f},
                         {0.8f, 2.2f},
                         {{1.0f, 0.35f, 0.05f, 1.0f}, {1.0f, 0.85f, 0.2f, 1.0f}},
                         0.2f,
                         1.0f,
                         40});
  // The smoke, slower and rising, behind the fire.
  static Look smoke(Burst{"effects/puff",
                          24,
                          {1.5f, 3.0f},
                          {2.0f, 7.0f},
                          {1.5f, 3.5f},
                          {{0.25f, 0.24f, 0.23f, 0.85f}, {0.55f, 0.53f, 0.50f, 0.7f}},
                          -0.15f,
                          1.5f,
                          39});
  // Two systems are needed because fire and smoke differ in speed, life and drawing order. The
  // smoke gets a child object of its own, so it is created and placed together with the root. Its
  // order of 39 keeps it behind the fire's 40, and with up to 3 seconds of life it outlasts the
  // fire's 1.5.
  return {"Explosion", [](engine::GameObject& root) {
            Fill(root, fire);
            Fill(*engine::GameObject::Create("Smoke", &root.transform()), smoke);
          }};
}

}  // namespace run_effects
