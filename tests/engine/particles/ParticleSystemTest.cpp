#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::ParticleBurst;
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  ParticleSystem& Make(const std::function<void(ParticleSystem&)>& setUp) {
    engine::BuildScope scope;  // settings first, then the wake plays it
    auto* object = engine::GameObject::Create("Particles");
    auto& ps = object->AddComponent<ParticleSystem>();
    setUp(ps);
    return ps;
  }
  // A burst of `count` particles of size 0.2 at the origin, falling in world space.
  ParticleSystem& MakeFallingBurst(int count, float lifetime, float speed, std::uint32_t mask) {
    return Make([&](ParticleSystem& p) {
      p.loop = false;
      p.rateOverTime = 0;
      p.bursts = {ParticleBurst{0.0f, count}};
      p.startLifetime = lifetime;
      p.startSpeed = speed;
      p.startSize = 0.2f;
      p.gravityModifier = 1.0f;
      p.simulationSpace = engine::ParticleSpace::World;
      p.collidesWith = mask;
    });
  }
  // Ground on layer 8, its top at y -1.5.
  static engine::GameObject& MakeGround() {
    engine::GameObject& ground = *engine::GameObject::Create("Ground");
    ground.SetLayer(8);
    ground.transform().SetPosition({0.0f, -2.0f, 0.0f});
    ground.AddComponent<engine::BoxCollider>(glm::vec3(20.0f, 1.0f, 1.0f));
    return ground;
  }
  // Runs frames of 0.1 s until `seconds` have passed since the start.
  void RunTo(float seconds) {
    while (elapsed_ + 0.05f < seconds) {
      Frames(1, 0.1f);
      elapsed_ += 0.1f;
    }
  }
  float elapsed_ = 0.0f;
};

TEST_F(ParticleSystemTest, CountsOverTimeFollowTheEmissionSettings) {
  struct Check {
    float time;
    int count;
  };
  struct Case {
    const char* what;
    std::function<void(ParticleSystem&)> setUp;
    std::vector<Check> checks;
  };
  const Case cases[] = {
      {"rate fills to rate x lifetime",
       [](ParticleSystem& p) {
         p.rateOverTime = 10;
         p.startLifetime = 2;
       },
       {{0.5f, 5}, {1.0f, 10}, {3.0f, 20}, {5.0f, 20}}},
      {"a burst at the start lives its lifetime",
       [](ParticleSystem& p) {
         p.rateOverTime = 0;
         p.startLifetime = 1;
         p.loop = false;
         p.bursts = {ParticleBurst{0.0f, 30}};
       },
       {{0.0f, 0}, {0.1f, 30}, {0.5f, 30}, {1.5f, 0}}},
      {"max particles caps the count",
       [](ParticleSystem& p) {
         p.rateOverTime = 100;
         p.maxParticles = 7;
       },
       {{1.0f, 7}, {2.0f, 7}}},
      {"a one-shot system stops emitting after its duration",
       [](ParticleSystem& p) {
         p.loop = false;
         p.duration = 1;
         p.rateOverTime = 10;
         p.startLifetime = 5;
       },
       {{1.0f, 10}, {2.0f, 10}, {6.5f, 0}}},
      {"burst cycles repeat at their interval",
       [](ParticleSystem& p) {
         p.rateOverTime = 0;
         p.startLifetime = 10;
         p.bursts = {ParticleBurst{0.0f, 4, 3, 0.5f}};
       },
       {{0.2f, 4}, {0.7f, 8}, {1.2f, 12}, {2.0f, 12}}},
      {"a looping burst fires every cycle",
       [](ParticleSystem& p) {
         p.rateOverTime = 0;
         p.duration = 1;
         p.startLifetime = 10;
         p.bursts = {ParticleBurst{0.0f, 5}};
       },
       {{0.5f, 5}, {1.5f, 10}, {2.5f, 15}}},
  };
  for (const Case& c : cases) {
    Relaunch();
    elapsed_ = 0.0f;
    ParticleSystem& ps = Make(c.setUp);
    for (const Check& check : c.checks) {
      RunTo(check.time);
      EXPECT_EQ(ps.particleCount(), check.count) << c.what << " at " << check.time << " s";
    }
  }
}

// Sets its object's start colour when it starts, as the game's effects do.
class PaintOnStart : public engine::Component {
 public:
  void Start() override {
    gameObject().GetComponent<ParticleSystem>()->startColor = engine::Color::blue();
  }
};

TEST_F(ParticleSystemTest, ABurstAtTheStartGoesOutWithTheFirstStepAfterStartHasRun) {
  ParticleSystem& ps = Make([](ParticleSystem& p) {
    p.rateOverTime = 0;
    p.startSpeed = 0;
    p.startColor = engine::Color::red();
    p.bursts = {ParticleBurst{0.0f, 6}};
    p.gameObject().AddComponent<PaintOnStart>();
  });
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0) << "nothing before the first step";
  Frames(1, 0.1f);
  ASSERT_EQ(ps.particleCount(), 6);
  for (const ParticleSystem::Particle& p : ps.particles()) {
    EXPECT_EQ(p.color, engine::Color::blue());
    EXPECT_FLOAT_EQ(p.age, 0.1f) << "aged by the step they went out with";
  }

  // Stopped before its first step, a system sends nothing; played again, it bursts again.
  ps.Stop(true);
  ps.Play();
  ps.Stop();
  Frames(1, 0.1f);
  EXPECT_EQ(ps.particleCount(), 0);
  ps.Play();
  Frames(1, 0.1f);
  EXPECT_EQ(ps.particleCount(), 6);
}

TEST_F(ParticleSystemTest, StopClearAndPause) {
  ParticleSystem& ps = Make([](ParticleSystem& p) {
    p.rateOverTime = 10;
    p.startLifetime = 1;
  });
  RunTo(2.0f);
  ASSERT_EQ(ps.particleCount(), 10);
  EXPECT_TRUE(ps.isPlaying());

  // A pause holds emission and lifetimes.
  engine::Time::SetTimeScale(0.0f);
  RunTo(4.0f);
  EXPECT_EQ(ps.particleCount(), 10);
  engine::Time::SetTimeScale(1.0f);

  // Stop: no new particles, the live ones die out.
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.IsAlive());
  RunTo(4.5f);
  EXPECT_EQ(ps.particleCount(), 5);
  RunTo(6.0f);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());

  // Play again, then stop with clearing.
  ps.Play();
  RunTo(6.5f);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.Stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeOffWaitsForPlay) {
  ParticleSystem& ps = Make([](ParticleSystem& p) {
    p.playOnAwake = false;
    p.rateOverTime = 10;
  });
  RunTo(1.0f);
  EXPECT_EQ(ps.particleCount(), 0);
  ps.Emit(3);
  EXPECT_EQ(ps.particleCount(), 3);
  ps.Play();
  RunTo(2.0f);
  EXPECT_EQ(ps.particleCount(), 13);
}

TEST_F(ParticleSystemTest, ShorteningTheDurationMidCycleStartsTheNextCycle) {
  ParticleSystem& ps = Make([](ParticleSystem& p) {
    p.rateOverTime = 0;
    p.startLifetime = 100;
    p.duration = 5;
    p.bursts = {ParticleBurst{0.0f, 5}};
  });
  RunTo(2.0f);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.duration = 1;  // already past its end: the next cycle (and burst) comes at once
  RunTo(2.5f);
  EXPECT_EQ(ps.particleCount(), 10);
}

TEST_F(ParticleSystemTest, SpeedGravityAndTheSimulationSpaceMoveTheParticles) {
  ParticleSystem::SetGravity({0.0f, -10.0f});
  struct Case {
    const char* what;
    engine::ParticleSpace space;
    float angle;                // of the system's object, degrees about z
    glm::vec2 afterHalfSecond;  // world position of the particle emitted at (5, 0)
    glm::vec2 afterMove;        // ... once the object has moved by (100, 0)
  };
  // Semi-implicit steps of 0.1 s: velocity first, then position, from 10 units per second
  // along the object's up, falling at 10 per second squared.
  const Case cases[] = {
      {"world space, upright", engine::ParticleSpace::World, 0, {5, 3.5f}, {5, 3.5f}},
      {"world space, turned a quarter", engine::ParticleSpace::World, 90, {0, -1.5f}, {0, -1.5f}},
      {"local space rides with the object",
       engine::ParticleSpace::Local,
       0,
       {5, 3.5f},
       {105, 3.5f}},
  };
  for (const Case& c : cases) {
    Relaunch();
    ParticleSystem::SetGravity({0.0f, -10.0f});
    ParticleSystem& ps = Make([&](ParticleSystem& p) {
      p.transform().SetPosition({5, 0, 0});
      p.transform().SetEulerAngles({0, 0, c.angle});
      p.simulationSpace = c.space;
      p.rateOverTime = 0;
      p.bursts = {ParticleBurst{0.0f, 1}};
      p.startSpeed = 10;
      p.startLifetime = 10;
      p.shapeAngle = 0;
      p.shapeRadius = 0;
      p.gravityModifier = 1;
    });
    auto world = [&] {
      const glm::vec3 p = ps.particles().at(0).position;
      return glm::vec2(c.space == engine::ParticleSpace::World ? p
                                                               : ps.transform().TransformPoint(p));
    };
    Frames(5, 0.1f);
    ASSERT_EQ(ps.particleCount(), 1) << c.what;
    EXPECT_NEAR(world().x, c.afterHalfSecond.x, 1e-3f) << c.what;
    EXPECT_NEAR(world().y, c.afterHalfSecond.y, 1e-3f) << c.what;
    ps.transform().SetPosition(ps.transform().position() + glm::vec3(100, 0, 0));
    EXPECT_NEAR(world().x, c.afterMove.x, 1e-3f) << c.what;
    EXPECT_NEAR(world().y, c.afterMove.y, 1e-3f) << c.what;
  }
  ParticleSystem::SetGravity({0.0f, -9.81f});
}

TEST_F(ParticleSystemTest, StartValuesArePickedWithinTheirRanges) {
  ParticleSystem& ps = Make([](ParticleSystem& p) {
    p.playOnAwake = false;
    p.shape = engine::ParticleShape::Circle;
    p.shapeRadius = 2;
    p.startLifetime = {1, 2};
    p.startSpeed = {2, 4};
    p.startSize = {0.5f, 1.5f};
    p.startColor = {engine::Color::red(), engine::Color::blue()};
  });
  ps.Emit(300);
  ASSERT_EQ(ps.particleCount(), 300);
  float smallest = 10, largest = 0;
  for (const ParticleSystem::Particle& p : ps.particles()) {
    EXPECT_GE(p.lifetime, 1.0f);
    EXPECT_LE(p.lifetime, 2.0f);
    EXPECT_GE(p.size, 0.5f);
    EXPECT_LE(p.size, 1.5f);
    const float speed = glm::length(p.velocity);
    EXPECT_GE(speed, 2.0f - 1e-4f);
    EXPECT_LE(speed, 4.0f + 1e-4f);
    EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-4f);  // a blend of the two colours
    EXPECT_LE(glm::length(glm::vec2(p.position)), 2.0f + 1e-4f);
    // From the circle, outward.
    if (glm::length(glm::vec2(p.position)) > 1e-3f) {
      EXPECT_GT(glm::dot(glm::vec2(p.position), glm::vec2(p.velocity)), 0.0f);
    }
    smallest = std::min(smallest, p.size);
    largest = std::max(largest, p.size);
  }
  // Spread over the range, not one value.
  EXPECT_LT(smallest, 0.6f);
  EXPECT_GT(largest, 1.4f);

  // The same seed, the same particles.
  auto sizesFromSeed = [&ps] {
    engine::Random::InitState(99);
    ps.Clear();
    ps.Emit(50);
    std::vector<float> out;
    for (const auto& p : ps.particles()) out.push_back(p.size);
    return out;
  };
  EXPECT_EQ(sizesFromSeed(), sizesFromSeed());
}

class ParticleDrawTest : public render_test::RenderTest {};

TEST_F(ParticleDrawTest, ParticlesAreDrawnAsTintedSpritesAndFadeOverLifetime) {
  {
    engine::BuildScope scope;  // the settings are in place when it wakes and plays
    auto& ps = engine::GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    ps.rateOverTime = 0;
    ps.startSpeed = 0;
    ps.startLifetime = 2;
    ps.startSize = 1;
    ps.shapeRadius = 0;
    ps.startColor = engine::Color::red();
    ps.sprite = WhiteSquare();
    ps.colorOverLifetimeEnabled = true;
    ps.colorOverLifetime =
        engine::Gradient::Between(engine::Color::white(), engine::Color{1, 1, 1, 0});
    ps.bursts = {ParticleBurst{0.0f, 1}};
  }
  Frames(1, 0.01f);
  auto picture = target_->ReadPixels();
  ASSERT_TRUE(picture);
  EXPECT_GT(At(*picture, 0, 0).r, 240);
  EXPECT_LT(At(*picture, 0, 0).g, 10);
  EXPECT_EQ(At(*picture, 0.8f, 0), (engine::Color32{0, 0, 0, 255}));  // outside the unit quad

  Frames(9, 0.1f);  // about half its life: half faded over black
  picture = target_->ReadPixels();
  EXPECT_NEAR(At(*picture, 0, 0).r, 128, 20);
}

// Blood and the like land on the ground instead of sinking through it; other layers and
// particles without collision pass.
TEST_F(ParticleSystemTest, CollidingParticlesLandOnTheGroundTheyFallOn) {
  ParticleSystem::SetGravity({0.0f, -10.0f});
  MakeGround();
  struct Case {
    const char* what;
    std::uint32_t mask;
    bool lands;
  };
  for (const Case c : {Case{"colliding", 1u << 8, true}, Case{"another layer", 1u << 9, false},
                       Case{"no collision", 0u, false}}) {
    SCOPED_TRACE(c.what);
    ParticleSystem& ps = MakeFallingBurst(5, 3.0f, 0.0f, c.mask);
    ps.Simulate(0.01f);
    ASSERT_EQ(ps.particleCount(), 5);
    for (int i = 0; i < 20; ++i) ps.Simulate(0.05f);  // a fall of 5 units
    for (const ParticleSystem::Particle& p : ps.particles()) {
      if (c.lands) {
        EXPECT_NEAR(p.position.y, -1.5f + 0.2f * 0.3f, 0.05f) << "resting on its top";
        EXPECT_LT(std::abs(p.velocity.y), 1.0f);
      } else {
        EXPECT_LT(p.position.y, -3.0f) << "fallen through";
      }
    }
    engine::Object::Destroy(&ps.gameObject());
    Frames(1);
  }
  ParticleSystem::SetGravity({0.0f, -9.81f});
}

// A system keeps what its landing rays found from step to step, yet sees ground that comes,
// goes or is moved while its particles fall.
TEST_F(ParticleSystemTest, FallingParticlesSeeGroundThatChangesUnderThem) {
  ParticleSystem::SetGravity({0.0f, -10.0f});
  struct Case {
    const char* what;
    bool groundFirst;                     // there from the start
    void (*change)(engine::GameObject&);  // after a few steps of the fall
    bool lands;
  };
  const Case cases[] = {
      {"ground added under them", false, [](engine::GameObject&) {}, true},
      {"ground moved away", true,
       [](engine::GameObject& g) {
         g.transform().SetPosition({100.0f, -2.0f, 0.0f});
       },
       false},
      {"ground destroyed", true, [](engine::GameObject& g) { engine::Object::Destroy(&g); }, false},
      {"ground put on another layer", true, [](engine::GameObject& g) { g.SetLayer(9); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Ref<engine::GameObject> ground;
    if (c.groundFirst) ground = engine::Ref<engine::GameObject>(&MakeGround());
    ParticleSystem& ps = MakeFallingBurst(5, 3.0f, 1.0f, 1u << 8);
    ps.Simulate(0.01f);
    for (int i = 0; i < 4; ++i) ps.Simulate(0.05f);
    if (ground)
      c.change(*ground);
    else
      ground = engine::Ref<engine::GameObject>(&MakeGround());
    Frames(1);  // a destroyed object goes at the end of the frame
    for (int i = 0; i < 30; ++i) ps.Simulate(0.05f);
    ASSERT_EQ(ps.particleCount(), 5);
    for (const ParticleSystem::Particle& p : ps.particles()) {
      if (c.lands)
        EXPECT_NEAR(p.position.y, -1.5f + 0.2f * 0.3f, 0.05f) << "on the ground's top";
      else
        EXPECT_LT(p.position.y, -3.0f) << "fallen on";
    }
    engine::Object::Destroy(&ps.gameObject());
    if (engine::GameObject* g = ground.get()) engine::Object::Destroy(g);
    Frames(1);
  }
  ParticleSystem::SetGravity({0.0f, -9.81f});
}

}  // namespace

// A particle that landed and stopped on a static collider stays exactly where it is without
// casting again; on a body's collider, which may move under it, it keeps falling onto it.
TEST_F(ParticleSystemTest, LandedParticlesRestOnlyOnStaticColliders) {
  ParticleSystem::SetGravity({0.0f, -10.0f});
  for (const bool onBody : {false, true}) {
    SCOPED_TRACE(onBody ? "on a kinematic body" : "on a static collider");
    engine::GameObject& ground = MakeGround();
    if (onBody) ground.AddComponent<engine::Rigidbody>().SetKinematic(true);
    ParticleSystem& ps = MakeFallingBurst(3, 5.0f, 2.0f, 1u << 8);
    ps.Simulate(0.01f);
    for (int i = 0; i < 60; ++i) ps.Simulate(0.05f);
    ASSERT_EQ(ps.particleCount(), 3);
    const std::vector<ParticleSystem::Particle> settled = ps.particles();
    for (int i = 0; i < 10; ++i) ps.Simulate(0.05f);
    for (std::size_t i = 0; i < settled.size(); ++i) {
      const ParticleSystem::Particle& p = ps.particles()[i];
      EXPECT_NEAR(p.position.y, -1.5f + 0.2f * 0.3f, 0.05f) << "on the ground's top";
      EXPECT_EQ(p.resting, !onBody);
      if (!onBody) {
        EXPECT_EQ(p.position, settled[i].position) << "not moved at all";
        EXPECT_EQ(p.velocity, settled[i].velocity);
      }
    }
    engine::Object::Destroy(&ps.gameObject());
    engine::Object::Destroy(&ground);
    Frames(1);
  }
  ParticleSystem::SetGravity({0.0f, -9.81f});
}
