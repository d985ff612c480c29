/*
 * Damages single parts of a floating doll in a running game and follows the effects to the score
 * sheet, the doll's lists, vibrations, particles and the time scale. Most hits go straight into
 * ControlDamage, which makes the amount exact; one comes from a real collision to check the way
 * from speed to damage. Tears are caused by destroying a part's hinge joint and letting frames run
 * until the part notices. Scores add up over a run, so the tests that cause several events compare
 * differences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameParticlesManager.h"
#include "gameplay/run/GameTimeManager.h"
#include "tests/support/game/RunFixture.h"

namespace {

class DollDamage : public RunFixture {
 protected:
  void SetUp() override {
    SetUpRun();
    MarkGameplayScene();
    // Floated before the launch, so that no contact with the level adds damage to what the tests
    // inflict.
    FloatDoll();
    run().startSimulate(0.0f);
    Frames(2);
  }
};

// One hit through ControlDamage, with what it does to the sheet, the part and the run.
TEST_F(DollDamage, TheDamageTableOfTheDefaultDoll) {
  struct Case {
    std::string part;
    int damage;
    bool flash;
    std::int64_t vibration;  // 0: none
    bool boneBreak;
    bool boneShown;  // the bone picture and slow motion
  };
  // A shown bone takes 110 on the chest and 120 on the head. So 115 breaks both, but the chest
  // alone gives the picture, slow motion and the long vibration of 80, and the head gives none.
  // LeftArm has no bone to show, and its 101 is a break without vibration.
  const std::vector<Case> cases = {
      {"LeftArm", 20, false, 0, false, false},   {"LeftArm", 50, true, 40, false, false},
      {"LeftArm", 100, false, 40, false, false}, {"LeftArm", 101, false, 0, true, false},
      {"Chest", 115, false, 80, true, true},     {"Head", 115, false, 0, true, false},
      {"Head", 120, false, 80, true, true},
  };
  ASSERT_EQ(doll().minDamage, 20);
  ASSERT_EQ(doll().ForceShowBone, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part + " " + std::to_string(c.damage));
    // A case that showed a bone leaves the game at half speed, and the time scale is checked anew
    // after each hit.
    GameTimeManager::instance()->normalTime();
    Frames(12);  // past the vibration gate's merge window
    DollPart& hit = part(c.part);
    // Cleared so that a value above 0 afterwards can come from this hit alone.
    hit.lerping = 0.0f;
    // A reference to the live sheet; the numbers copied from it below are the state before the
    // hit.
    const Score& sheet = run().scoreP1;
    const auto damage = sheet.damageScore;
    const auto bones = sheet.boneBreakScore;
    const auto effects = GameParticlesManager::instance()->instantiatedPaticles.size();
    const auto vibrations = Vibrations().size();

    hit.ControlDamage(c.damage, hit.transform().position());

    EXPECT_EQ(sheet.damageScore - damage, c.damage);
    EXPECT_EQ(sheet.boneBreakScore - bones, c.boneBreak ? c.damage : 0);
    EXPECT_EQ(hit.lerping > 0.0f, c.flash);
    EXPECT_EQ(GameParticlesManager::instance()->instantiatedPaticles.size(), effects + 1);
    const auto now = Vibrations();
    if (c.vibration)
      EXPECT_EQ(now.size() > vibrations ? now.back() : 0, c.vibration);
    else
      EXPECT_EQ(now.size(), vibrations);
    EXPECT_EQ(engine::Time::timeScale(), c.boneShown ? 0.5f : 1.0f);
    // A part without a bone picture has a null boneSpite, which counts as not shown.
    EXPECT_EQ(hit.boneSpite && hit.boneSpite->activeSelf(), c.boneShown);
  }
  EXPECT_TRUE(run().breakHead);
  // In order of the first break, with the head listed once although it broke at 115 and again at
  // 120.
  EXPECT_EQ(doll().listBreakPart, (std::vector<std::string>{"LeftArm", "Chest", "Head"}));
}

TEST_F(DollDamage, AHeadHitBelowTheBoneLineLeavesTheHeadUnbroken) {
  // One below the 120 at which the head shows its bone, yet above the 100 that counts as a break.
  part("Head").ControlDamage(119, part("Head").transform().position());
  EXPECT_FALSE(run().breakHead);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(doll().IsBroken("Head"));  // the points and the list still count it
}

TEST_F(DollDamage, ARealCollisionAtTenUnitsPerSecondHurtsAFootBySeven) {
  // A low kerb just ahead of the floating doll's feet; the whole doll drifts into it at 10.
  DollPart& foot = part("LeftFoot");
  engine::GameObject& kerb = *engine::GameObject::Create("Kerb");
  // The offset is taken in the foot's own frame and moved 0.9 along world x, which places the kerb
  // in the direction of the drift.
  kerb.transform().SetPosition(foot.transform().TransformPoint({0.14f, -0.11f, 0.0f}) +
                               glm::vec3(0.9f, 0.0f, 0.0f));
  kerb.AddComponent<engine::BoxCollider>(glm::vec3(0.5f, 0.4f, 1.0f));
  // Every part gets the same velocity, so the joints do not pull the foot off its speed before the
  // impact.
  for (auto& [name, ref] : doll().parts) ref->rigidbody->SetVelocity({10.0f, 0.0f, 0.0f});
  std::vector<int> hits;
  foot.OnHit.Subscribe([&](int amount, DollPart&) { hits.push_back(amount); });
  // Stops at the first hit, or after 30 frames, in which the doll drifts about 5 units.
  for (int i = 0; i < 30 && hits.empty(); ++i) Frames(1);
  ASSERT_FALSE(hits.empty());
  // 10 * 0.75 is 7.5, cut to 7. Later contacts are left out because the collision has changed the
  // speed by then.
  EXPECT_EQ(hits.front(), 7);
}

TEST_F(DollDamage, ATornPartTakesNoMoreHitsAndTearsOnce) {
  DollPart& foot = part("LeftFoot");
  int tears = 0;
  foot.OnTear.Subscribe([&](DollPart&) { ++tears; });
  // Losing the joint is what makes the part tear. It is noticed as frames run, not within this
  // call.
  engine::Object::Destroy(foot.partHingeJoint.get());
  Frames(3);
  EXPECT_EQ(tears, 1);
  EXPECT_TRUE(foot.teared);
  // First part torn, with a foot's multiplier: 375 * 0.75 = 281.25, rounded to 281.
  EXPECT_EQ(run().scoreP1.dismemberScore, 281);
  EXPECT_EQ(doll().listTornPart, std::vector<std::string>{"LeftFoot"});

  const auto total = run().scoreP1.totalScore;
  const auto effects = GameParticlesManager::instance()->instantiatedPaticles.size();
  // 150 would break a bone on an attached part; here neither the score nor the effects may change.
  foot.ControlDamage(150, foot.transform().position());
  EXPECT_EQ(run().scoreP1.totalScore, total);
  EXPECT_EQ(GameParticlesManager::instance()->instantiatedPaticles.size(), effects);
  Frames(3);
  EXPECT_EQ(tears, 1);
}

TEST_F(DollDamage, DismemberPointsGrowWithEveryTornPart) {
  struct Case {
    std::string part;
    std::int64_t points;
  };
  // The order matters, since the base grows by 75 with each part torn: 375 * 0.75, 450 * 1.25 and
  // 525 * 1.0. The middle one is 562.5 and rounds to the even 562.
  const std::vector<Case> cases = {{"LeftFoot", 281}, {"Head", 562}, {"RightArm", 525}};
  for (const Case& c : cases) {
    const auto before = run().scoreP1.dismemberScore;
    engine::Object::Destroy(part(c.part).partHingeJoint.get());
    Frames(2);
    EXPECT_EQ(run().scoreP1.dismemberScore - before, c.points) << c.part;
  }
  EXPECT_EQ(doll().listTornPart, (std::vector<std::string>{"LeftFoot", "Head", "RightArm"}));
}

TEST_F(DollDamage, ASecondBreakDuringSlowMotionStretchesIt) {
  DollPart& chest = part("Chest");
  // 115 is past the chest's 110, so the bone shows and slow motion starts.
  chest.ControlDamage(115, chest.transform().position());
  const float first = engine::Time::time();
  while (engine::Time::time() - first < 0.3f) Frames(1);
  chest.ControlDamage(130, chest.transform().position());
  const float second = engine::Time::time();
  while (engine::Time::time() - second < 0.45f) Frames(1);
  // With the second hit 0.3 s after the first, this is about 0.75 s after the first one. Slow
  // motion lasts about 0.5 s, so the first alone would have ended; the second starts a full
  // stretch of its own, over by 0.55 s.
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);  // past the first one's end
  while (engine::Time::time() - second < 0.55f) Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
