/*
 * Checks how turrets aim, lead, attack and get armed, and how arrows stick, hurt and set off
 * barrels. The plain tests call the static formulas; the fixture tests place turrets near the
 * doll, so that its parts enter the zone by themselves, or far above it where just the arming is
 * wanted. An attack uses up canAttack, and arming gives it back, so the order of placing, arming
 * and stepping frames decides how many shots are fired. Shots are counted from log lines, and
 * arrows are followed until canAttach turns false.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "content/templates/ExplosiveTemplates.h"
#include "content/templates/TurretTemplates.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/props/Level.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/traps/Arrow.h"
#include "gameplay/traps/ArrowShower.h"
#include "gameplay/traps/Explosive.h"
#include "gameplay/traps/Turrets.h"
#include "tests/gameplay/traps/FloatingDollRun.h"

namespace {

TEST(TurretAim, TheAimerLooksAlongTheLineToItsTarget) {
  struct Case {
    glm::vec3 from, to;
    float degrees;
  };
  // The angle is signed and measured from +x: from (10, 5) to (7, 2) the line is (-3, -3), which
  // gives -135 and not 225, while straight left gives +180.
  const Case cases[] = {
      {{0, 0, 0}, {5, 0, 0}, 0.0f},    {{0, 0, 0}, {0, 5, 0}, 90.0f},
      {{0, 0, 0}, {-5, 0, 0}, 180.0f}, {{0, 0, 0}, {0, -2, 0}, -90.0f},
      {{1, 1, 0}, {4, 4, 0}, 45.0f},   {{10, 5, 0}, {7, 2, 0}, -135.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Turret::AimAngle(c.from, c.to), c.degrees, 1e-4f);
}

TEST(TurretAim, EachKindLeadsItsTargetByItsOwnNumberOfFrames) {
  struct Case {
    Turret* turret;
    float frames;
  };
  // The turrets are made bare, without a game object, which is enough for habits() and the static
  // Lead.
  NormalTurret normal;
  ArrowTurret arrow;
  LazerTurret laser;
  BladeTurret blade;
  BombTurret bomb;
  const Case cases[] = {{&normal, 10}, {&arrow, 2}, {&laser, 5}, {&blade, 0}, {&bomb, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.turret->habits().lead, c.frames);
    // The lead is velocity times frame time times frames. For the normal turret's 10 frames, x is
    // 1 + 30 / 60 * 10 = 6 and y is 2 - 6 / 60 * 10 = 1; with 0 frames the point stays where the
    // target is.
    const glm::vec3 led = Turret::Lead({1, 2, 0}, {30, -6}, 1.0f / 60.0f, c.frames);
    EXPECT_NEAR(led.x, 1.0f + 30.0f / 60.0f * c.frames, 1e-5f);
    EXPECT_NEAR(led.y, 2.0f - 6.0f / 60.0f * c.frames, 1e-5f);
    EXPECT_EQ(led.z, 0.0f);
  }
}

// The fraction is dropped, not rounded: 30 x 1.25 = 37.5 gives 37, and 0.5 gives no damage at all.
TEST(ArrowDamage, SpeedTimesThePartsMultiplierCutToAWholeNumber) {
  EXPECT_EQ(Arrow::StickDamage(30.0f, 1.25f), 37);
  EXPECT_EQ(Arrow::StickDamage(30.0f, 0.75f), 22);
  EXPECT_EQ(Arrow::StickDamage(80.0f, 1.0f), 80);
  EXPECT_EQ(Arrow::StickDamage(0.5f, 1.0f), 0);
}

// Turrets and arrows in a run whose doll floats above the level, launched.
class Turrets : public FloatingDollRun {
 protected:
  // A turret from `prefab` standing `offset` from the chest, so the doll is inside its zone.
  template <class T>
  T& Place(const engine::Prefab& prefab, glm::vec3 offset = {12.0f, 0.0f, 0.0f}) {
    // No frame passes here, so a test can still change the turret before it first sees the doll. T
    // must sit on the prefab's root.
    return *PlaceByChest(prefab, offset).GetComponent<T>();
  }
  // Counts log lines that start with the prefix, which suits lines with changing text after it.
  // "shoot" has to match the whole line, so that longer lines beginning with the same word are not
  // counted as shots.
  int Lines(std::string_view prefix) const {
    return static_cast<int>(
        std::count_if(log_.lines().begin(), log_.lines().end(), [&](const std::string& l) {
          return l.rfind(prefix, 0) == 0 && (prefix != "shoot" || l == "shoot");
        }));
  }
  Arrow& FireArrow(const glm::vec3& target, float distance, float angle = 0.0f) {
    // The arrow starts this far back along its own direction and is turned by the same angle, so
    // it flies at the target: an angle of 90 and a distance of 5 start it 5 units below, pointing
    // up.
    const glm::vec3 along(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0.0f);
    engine::GameObject* object =
        engine::Instantiate(turret_templates::Arrow(), target - along * distance,
                            glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)));
    Arrow* arrow = object->GetComponent<Arrow>();
    arrow->shoot();
    return *arrow;
  }
};

TEST_F(Turrets, ANormalTurretAttacksOnceWithItsShotsUntilItIsArmedAgain) {
  auto& turret = Place<NormalTurret>(turret_templates::NormalTurret());
  FlyFor(2.0f);
  EXPECT_TRUE(log_.Contains("attack"));
  EXPECT_EQ(Lines("shoot"), turret.arrowCount);
  EXPECT_FALSE(turret.canAttack);
  // Other parts entering its zone while it is disarmed start nothing.
  doll().transform().SetPosition(doll().transform().position() + glm::vec3(0, 200, 0));
  // The doll is out of the zone for these frames, so bringing it back makes its parts enter anew.
  Frames(3);
  doll().transform().SetPosition(doll().transform().position() - glm::vec3(0, 200, 0));
  FlyFor(1.0f);
  EXPECT_EQ(Lines("shoot"), turret.arrowCount);
  // The launch's arming: it logs, arms, and attacks the next part that comes in.
  run().currentLevel()->AllowActive();
  EXPECT_TRUE(turret.canAttack);
  EXPECT_TRUE(log_.Contains("allow shoot"));
}

TEST_F(Turrets, ALaserTurretFiresSevenShotsAnAttackOnceArmedWhateverItsTemplateSays) {
  auto& unarmed = Place<LazerTurret>(turret_templates::LazerTurret());
  const int templateShots = unarmed.arrowCount;
  // If the template already held the armed number, the two counts below would be equal and the
  // test would show nothing about arming.
  ASSERT_NE(templateShots, Turret::kArmedShots);
  FlyFor(2.0f);
  EXPECT_EQ(Lines("target: "), templateShots);
  log_.Clear();
  auto& armed = Place<LazerTurret>(turret_templates::LazerTurret(), {-12.0f, 0.0f, 0.0f});
  // Arming comes before the first frame, so the raised arrowCount is in place when the doll is
  // first noticed. The earlier turret has spent its attack and must stay silent, or its lines
  // would add to this count.
  armed.allowShoot();
  FlyFor(3.0f);
  EXPECT_EQ(Lines("target: "), Turret::kArmedShots);
}

TEST_F(Turrets, OnlyTheNormalBladeAndLaserTurretsAreArmedByTheLevel) {
  auto& normal = Place<NormalTurret>(turret_templates::NormalTurret(), {0, 300, 0});
  auto& arrow = Place<ArrowTurret>(turret_templates::ArrowTurret(), {60, 300, 0});
  auto& laser = Place<LazerTurret>(turret_templates::LazerTurret(), {120, 300, 0});
  auto& blade = Place<BladeTurret>(turret_templates::BladeTurret(), {180, 300, 0});
  auto& bomb = Place<BombTurret>(turret_templates::BombTurret(), {240, 300, 0});
  // All start disarmed, so a true canAttack further down can come only from the call under test.
  for (Turret* t : std::vector<Turret*>{&normal, &arrow, &laser, &blade, &bomb})
    t->canAttack = false;
  run().currentLevel()->AllowActive();
  EXPECT_TRUE(normal.canAttack);
  EXPECT_TRUE(laser.canAttack);
  EXPECT_TRUE(blade.canAttack);
  EXPECT_FALSE(arrow.canAttack);
  EXPECT_FALSE(bomb.canAttack);
  EXPECT_EQ(laser.arrowCount, Turret::kArmedShots);
  // The two kinds that the level passes over are armed by calls on the turrets themselves, and
  // these also set the number of shots.
  arrow.ResetObject();
  bomb.allowShoot();
  EXPECT_TRUE(arrow.canAttack && bomb.canAttack);
  EXPECT_EQ(arrow.arrowCount, Turret::kArmedShots);
  EXPECT_EQ(bomb.arrowCount, Turret::kArmedShots);
}

TEST_F(Turrets, ABladeTurretAimsWhereThePartIsWithoutMovingIt) {
  const glm::vec3 before = part("Chest").transform().position();
  auto& turret = Place<BladeTurret>(turret_templates::BladeTurret(), {12.0f, 5.0f, 0.0f});
  Frames(2);
  EXPECT_FALSE(turret.canAttack);
  // A blade turret leads by 0 frames, so no target speed is recorded.
  EXPECT_EQ(turret.velocity, glm::vec2(0.0f));
  EXPECT_TRUE(log_.Contains("allow shoot"));
  // From 12 right and 5 above, the line to the chest is (-12, -5), an angle of about -157 degrees;
  // the bound of 90 leaves room for another part being the target.
  EXPECT_GT(std::abs(turret.aimer->eulerAngles().z), 90.0f);  // it looks back, left and down
  EXPECT_NEAR(glm::length(part("Chest").transform().position() - before), 0.0f, 0.5f);
}

TEST_F(Turrets, AnArrowSticksIntoADollPartAndDealsItsSpeedTimesTheMultiplier) {
  struct Case {
    const char* part;
  };
  for (const Case c : {Case{"Head"}, Case{"Chest"}}) {
    SCOPED_TRACE(c.part);
    // Cleared for each case, so that hits_[0] is the hit of this arrow.
    hits_.clear();
    DollPart& target = part(c.part);
    Arrow& arrow = FireArrow(target.rigidbody->position(), 5.0f, 90.0f);
    for (int i = 0; i < 30 && arrow.canAttach; ++i) Frames(1);
    ASSERT_FALSE(arrow.canAttach);
    EXPECT_FALSE(arrow.flying);
    ASSERT_FALSE(hits_.empty());
    // An arrow coming from below may meet another part before the one aimed at, so the damage and
    // the weld are checked against the part that was really hit.
    const DollPart& hit = *doll().getPart(hits_[0].first);
    EXPECT_EQ(hits_[0].second, Arrow::StickDamage(arrow.speed, hit.partDamageMulti));
    EXPECT_EQ(arrow.attachedName, hits_[0].first);
    const auto* weld = arrow.gameObject().GetComponent<engine::FixedJoint>();
    ASSERT_NE(weld, nullptr);
    EXPECT_EQ(weld->connectedBody(), hit.rigidbody.get());
    EXPECT_FALSE(arrow.collider->isTrigger());
    EXPECT_FALSE(arrow.body->isKinematic());
    // The arrow is welded to the doll by now and has to go before the next case, where it could
    // weigh on the doll or stand in the way.
    engine::Object::Destroy(&arrow.gameObject());
    Frames(1);
  }
}

TEST_F(Turrets, AnArrowIntoAWallSticksToTheWorld) {
  const glm::vec3 start = part("Chest").rigidbody->position() + glm::vec3(0.0f, 40.0f, 0.0f);
  engine::GameObject& wall = *engine::GameObject::Create("Wall");
  wall.transform().SetPosition(start + glm::vec3(6.0f, 0.0f, 0.0f));
  wall.AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 10.0f, 1.0f));
  Arrow& arrow = FireArrow(start, 0.0f);
  for (int i = 0; i < 30 && arrow.canAttach; ++i) Frames(1);
  ASSERT_FALSE(arrow.canAttach);
  EXPECT_EQ(arrow.attachedName, "Wall");
  const auto* weld = arrow.gameObject().GetComponent<engine::FixedJoint>();
  ASSERT_NE(weld, nullptr);
  // A joint without a connected body holds the arrow to a fixed place in the world.
  EXPECT_EQ(weld->connectedBody(), nullptr);
  EXPECT_TRUE(hits_.empty());
  // It stays until the level's reset clears it.
  Frames(30);
  // The wall's near face is at 6 - 0.5 = 5.5 and the arrow's centre is expected about one unit
  // before it; the tolerance accepts 2.9 to 6.1.
  EXPECT_NEAR(arrow.transform().position().x, start.x + 5.5f - 1.0f, 1.6f);
  run().currentLevel()->ResetLevel();
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("Arrow"), nullptr);
}

TEST_F(Turrets, AnArrowBlowsUpABarrelAndGoes) {
  std::vector<std::string> blasts;
  Explosive::onBlowUp().Subscribe(run(),
                                  [&](Explosive& e) { blasts.push_back(e.gameObject().name()); });
  const glm::vec3 start = part("Chest").rigidbody->position() + glm::vec3(0.0f, 40.0f, 0.0f);
  engine::GameObject* barrel =
      engine::Instantiate(explosive_templates::TntBarrel(), start + glm::vec3(14.0f, 0.0f, 0.0f),
                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  barrel->GetComponent<engine::Rigidbody>()->SetKinematic(false);  // as the launch arms it
  Frames(1);
  Arrow& arrow = FireArrow(start, 0.0f);
  // The Ref turns false once the arrow is destroyed, so it can be tested after the plain reference
  // has stopped being usable.
  const engine::Ref<Arrow> shot = arrow;
  for (int i = 0; i < 20 && blasts.empty(); ++i) Frames(1);
  EXPECT_EQ(blasts, std::vector<std::string>{"TNT Barrel"});
  Frames(1);
  EXPECT_FALSE(shot);
  EXPECT_FALSE(Vibrations().empty());
}

TEST_F(Turrets, AShowerRainsTwoArrowsARoundAlongItsUpAxisFromItsLine) {
  engine::GameObject* object =
      engine::Instantiate(turret_templates::ArrowShower(),
                          part("Chest").rigidbody->position() + glm::vec3(0.0f, 8.0f, 0.0f),
                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto* shower = object->GetComponentInChildren<ArrowShower>();
  ASSERT_NE(shower, nullptr);
  // The doll is in the zone from the start, and two frames are enough for one round but not for a
  // second, which the exact count of two arrows below relies on.
  Frames(2);
  EXPECT_FALSE(shower->canAttack);
  const std::vector<Arrow*> arrows = engine::FindObjectsOfType<Arrow>();
  ASSERT_EQ(arrows.size(), 2u);
  for (const Arrow* arrow : arrows) {
    EXPECT_NEAR(arrow->shootVector.y, -1.0f, 1e-4f);  // the shower is turned upside down
    EXPECT_LE(std::abs(arrow->transform().position().x - shower->transform().position().x),
              shower->shootRange + 0.01f);
  }
  run().currentLevel()->AllowActive();
  EXPECT_TRUE(shower->canAttack);
}

}  // namespace
