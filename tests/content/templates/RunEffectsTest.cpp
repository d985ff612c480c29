/*
 * Checks that the particle effects of a run come out the same from every copy and behave as their
 * kind should. Copies are instantiated from the run_effects templates, compared setting by setting
 * through ExpectAlike, then stepped one frame to see the burst. A second test switches the blood
 * preference and reads the colour of the live particles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/GameLayers.h"
#include "content/templates/RunEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "menus/settings/ChangeBloodColor.h"
#include "tests/support/EngineTest.h"

namespace {

class RunEffectsTest : public testing_support::EngineTest {
 protected:
  // Layer names must be registered before a test looks up Ground or builds an effect that collides
  // with it.
  void SetUp() override { RegisterGameLayers(); }
};

// What a copy of an effect shows: the settings of its burst.
void ExpectAlike(const engine::ParticleSystem& a, const engine::ParticleSystem& b) {
  EXPECT_EQ(a.bursts.size(), 1u);
  ASSERT_EQ(a.bursts.size(), b.bursts.size());
  EXPECT_EQ(a.bursts[0].count, b.bursts[0].count);
  EXPECT_GT(a.bursts[0].count, 0);
  EXPECT_EQ(a.startLifetime.min, b.startLifetime.min);
  EXPECT_EQ(a.startLifetime.max, b.startLifetime.max);
  EXPECT_EQ(a.startSpeed.max, b.startSpeed.max);
  EXPECT_EQ(a.startSize.max, b.startSize.max);
  EXPECT_EQ(a.startColor.min, b.startColor.min);
  EXPECT_EQ(a.startColor.max, b.startColor.max);
  EXPECT_EQ(a.gravityModifier, b.gravityModifier);
  EXPECT_EQ(a.shapeRadius, b.shapeRadius);
  EXPECT_EQ(a.sortingOrder, b.sortingOrder);
  EXPECT_EQ(a.collidesWith, b.collidesWith);
  // A failed ASSERT leaves only this helper; the calling test goes on with its next copy.
  ASSERT_TRUE(a.sprite);
  EXPECT_EQ(a.sprite, b.sprite) << "one picture for every copy";
  EXPECT_TRUE(a.colorOverLifetimeEnabled);
  // Compares the fade at four points instead of comparing its keys, so what counts is the colour
  // it yields.
  for (const float t : {0.0f, 0.6f, 0.8f, 1.0f})
    EXPECT_EQ(a.colorOverLifetime.Evaluate(t), b.colorOverLifetime.Evaluate(t)) << t;
  EXPECT_EQ(a.colorOverLifetime.Evaluate(1.0f).a, 0.0f) << "faded out at the end";
}

// The templates share what their copies have in common: copies made from one template, and
// from templates made at different times, are alike, and each is a whole effect of its own.
TEST_F(RunEffectsTest, EveryCopyOfAnEffectIsBuiltAlike) {
  // collidesWith holds one bit per layer: if Ground were layer 8, the mask would be 1 << 8 = 256.
  const std::uint32_t ground = 1u << static_cast<unsigned>(engine::Layers::NameToLayer("Ground"));
  struct Case {
    const char* name;
    // A plain function pointer, so each case can build its template again on demand.
    engine::Prefab (*make)();
    bool bleeds, lands, smokes;
  };
  const Case cases[] = {
      {"Blood", run_effects::Blood, true, true, false},
      {"TearBlood", run_effects::TearBlood, true, true, false},
      {"Dust", run_effects::Dust, false, false, false},
      {"Gears", run_effects::Gears, false, true, false},
      {"Meteor", run_effects::Meteor, false, false, false},
      {"Explosion", run_effects::Explosion, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Prefab first = c.make();
    std::vector<engine::GameObject*> copies;
    // Two copies share one template and the third comes from a newly made one, which covers both
    // ways a copy can differ.
    for (int i = 0; i < 2; ++i) copies.push_back(engine::Instantiate(first));
    copies.push_back(engine::Instantiate(c.make()));
    for (engine::GameObject* copy : copies) {
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->name(), c.name);
      const auto* ps = copy->GetComponent<engine::ParticleSystem>();
      ASSERT_NE(ps, nullptr);
      // The first copy is compared with itself, which still runs the checks on its own values,
      // such as the burst count being above zero.
      ExpectAlike(*ps, *copies.front()->GetComponent<engine::ParticleSystem>());
      EXPECT_EQ(ps->collidesWith, c.lands ? ground : 0u);
      EXPECT_EQ(copy->GetComponent<ChangeBloodColor>() != nullptr, c.bleeds);
      EXPECT_EQ(ps->particleCount(), 0) << "bursts with its first step";
      // Only Explosion has a child, its smoke; the ASSERT protects the GetChild(0) that follows.
      ASSERT_EQ(copy->transform().childCount(), c.smokes ? 1 : 0);
      if (c.smokes) {
        const engine::Transform& smoke = *copy->transform().GetChild(0);
        EXPECT_EQ(smoke.gameObject().name(), "Smoke");
        const auto* puffs = smoke.gameObject().GetComponent<engine::ParticleSystem>();
        ASSERT_NE(puffs, nullptr);
        EXPECT_LT(puffs->gravityModifier, 0.0f) << "the smoke rises";
      }
    }
    Frames(1);
    for (engine::GameObject* copy : copies) {
      const auto* ps = copy->GetComponent<engine::ParticleSystem>();
      // Every copy must hold its full burst after the one shared frame, so none has used up
      // another's particles.
      EXPECT_EQ(ps->particleCount(), ps->bursts[0].count) << "burst with the first step";
      engine::Object::Destroy(copy);
    }
    Frames(1);
  }
}

// Blood comes out in the colour the blood setting chooses, its first burst included.
TEST_F(RunEffectsTest, BloodBurstsInTheChosenColour) {
  struct Case {
    int realBlood;
    engine::Color color;
  };
  for (const Case c : {Case{1, ChangeBloodColor::kRed}, Case{0, ChangeBloodColor::kGreen}}) {
    SCOPED_TRACE(c.realBlood);
    // Written before the copy is made, because the particles of the first step already have to
    // carry the colour.
    engine::PlayerPrefs::SetInt("isRealBlood", c.realBlood);
    for (engine::Prefab (*make)() : {run_effects::Blood, run_effects::TearBlood}) {
      engine::GameObject* copy = engine::Instantiate(make());
      ASSERT_NE(copy, nullptr);
      Frames(1);
      const auto* ps = copy->GetComponent<engine::ParticleSystem>();
      ASSERT_GT(ps->particleCount(), 0);
      for (const engine::ParticleSystem::Particle& p : ps->particles())
        EXPECT_EQ(p.color, c.color) << copy->name();
      // Destroyed and stepped once, so that the next copy starts without this one.
      engine::Object::Destroy(copy);
      Frames(1);
    }
  }
}

}  // namespace
