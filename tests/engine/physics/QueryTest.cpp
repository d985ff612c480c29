#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RaycastBatch.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

constexpr int kNear = 8, kMiddle = 9, kFar = 10;

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (const Collider* c : colliders) names.push_back(c->gameObject().name());
  return names;
}

class QueryTest : public PhysicsTest {
 protected:
  QueryTest() {
    Layers::SetName(kNear, "Near");
    Layers::SetName(kMiddle, "Middle");
    Layers::SetName(kFar, "Far");
  }
  ~QueryTest() override {
    for (int layer : {kNear, kMiddle, kFar}) Layers::SetName(layer, "");
  }

  // Three unit boxes on the x axis: near (x 5, a trigger), middle (x 10, dynamic), far (x 15).
  void ThreeInARow() {
    Box("near", {5.0f, 0.0f}, {1.0f, 1.0f}).SetLayer(kNear);
    GameObject::Find("near")->GetComponent<Collider>()->SetTrigger(true);
    GameObject& middle = Box("middle", {10.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
    middle.SetLayer(kMiddle);
    Body(middle).SetUseGravity(false);
    Box("far", {15.0f, 0.0f}, {1.0f, 1.0f}).SetLayer(kFar);
  }
};

struct RayCase {
  std::uint32_t mask;
  QueryTriggerInteraction triggers;
  const char* expected;  // nullptr: no hit
  float distance;
  friend std::ostream& operator<<(std::ostream& os, const RayCase& c) {
    return os << "mask " << c.mask << " expecting " << (c.expected ? c.expected : "nothing");
  }
};

class ClosestRayTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(ClosestRayTest, ClosestHitAmongThreeCollidersHonoursMaskAndTriggers) {
  const RayCase c = GetParam();
  ThreeInARow();
  const auto hit =
      Physics::Raycast({0.0f, 0.2f, 0.0f}, {2.0f, 0.0f, 0.0f}, 100.0f, c.mask, c.triggers);
  ASSERT_EQ(hit.has_value(), c.expected != nullptr);
  if (!hit) return;
  EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
  EXPECT_NEAR(hit->distance, c.distance, 0.01f);
  EXPECT_NEAR(hit->point.x, c.distance, 0.01f);
  EXPECT_NEAR(hit->point.y, 0.2f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
  EXPECT_EQ(hit->rigidbody.get(), hit->collider->attachedRigidbody());
}

const std::uint32_t kAll = Physics::kAllLayers;
INSTANTIATE_TEST_SUITE_P(
    Masks, ClosestRayTest,
    ::testing::Values(RayCase{kAll, QueryTriggerInteraction::UseGlobal, "near", 4.5f},
                      RayCase{kAll, QueryTriggerInteraction::Ignore, "middle", 9.5f},
                      RayCase{(1u << kMiddle) | (1u << kFar), QueryTriggerInteraction::Collide,
                              "middle", 9.5f},
                      RayCase{1u << kFar, QueryTriggerInteraction::UseGlobal, "far", 14.5f},
                      RayCase{1u << 0, QueryTriggerInteraction::UseGlobal, nullptr, 0.0f}));

TEST_F(QueryTest, RaysHonourLengthOriginAndTheGlobalTriggerSetting) {
  ThreeInARow();
  const glm::vec3 right(1.0f, 0.0f, 0.0f);
  EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, right, 4.4f));
  EXPECT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, right, 4.6f));
  EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, -right)) << "nothing behind";
  EXPECT_FALSE(Physics::Raycast({0.0f, 3.0f, 0.0f}, right)) << "passes above them all";

  // Starting inside the middle box: it is not reported, the far one is.
  const auto fromInside = Physics::Raycast({10.0f, 0.0f, 0.0f}, right);
  ASSERT_TRUE(fromInside);
  EXPECT_EQ(fromInside->collider->gameObject().name(), "far");

  Physics::SetQueriesHitTriggers(false);
  const auto hit = Physics::Raycast({0.0f, 0.0f, 0.0f}, right);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "middle");

  const std::vector<RaycastHit> all = Physics::RaycastAll({0.0f, 0.0f, 0.0f}, right, 100.0f, kAll,
                                                          QueryTriggerInteraction::Collide);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->gameObject().name(), "near");
  EXPECT_EQ(all[1].collider->gameObject().name(), "middle");
  EXPECT_EQ(all[2].collider->gameObject().name(), "far");
  EXPECT_LT(all[0].distance, all[1].distance);
}

// Physics::Raycast tests the fixtures of the asked layers alone; RaycastAll walks Box2D's own
// tree over every fixture. Over seeded random scenes of boxes, turned boxes, balls and capsules
// (several fixtures each), static and moving, triggers or not, on three layers, some laid
// exactly over others so that hits tie, the nearest hit of the one is the first of the other:
// the same collider, body, point, normal and distance, while colliders are added, moved by
// code, moved by steps, put on other layers, made triggers, disabled and destroyed.
TEST_F(QueryTest, RaycastFindsTheHitTheWorldsTreeFinds) {
  Random::InitState(29);
  const int layers[] = {kNear, kMiddle, kFar};
  std::vector<GameObject*> objects;
  // A random collider; with `twins`, a static box and a copy laid exactly over it.
  auto add = [&](bool twins = false) {
    const glm::vec2 at(Random::Range(-10.0f, 10.0f), Random::Range(-10.0f, 10.0f));
    if (twins) {
      const glm::vec2 size(Random::Range(0.2f, 3.0f), Random::Range(0.2f, 3.0f));
      const float angle = Random::Range(0.0f, 90.0f);
      for (const char* name : {"box", "twin"}) {
        GameObject& o = Box(name, at, size, 0.0f, angle);
        o.SetLayer(layers[Random::Range(0, 3)]);
        objects.push_back(&o);
      }
      return;
    }
    const float mass = Random::value() < 0.3f ? 1.0f : 0.0f;
    const int kind = Random::Range(0, 3);
    GameObject* o = nullptr;
    if (kind == 0) {
      o = &Box("box", at, {Random::Range(0.2f, 3.0f), Random::Range(0.2f, 3.0f)}, mass,
               Random::Range(0.0f, 90.0f));
    } else if (kind == 1) {
      o = &Ball("ball", at, Random::Range(0.1f, 1.5f), mass);
    } else {
      o = GameObject::Create("capsule");
      o->transform().SetPosition(glm::vec3(at, 0.0f));
      o->transform().SetEulerAngles({0.0f, 0.0f, Random::Range(0.0f, 180.0f)});
      if (mass > 0.0f) o->AddComponent<Rigidbody>(RigidbodyDef{.mass = mass});
      o->AddComponent<CapsuleCollider>(Random::Range(0.1f, 0.8f), Random::Range(1.7f, 4.0f));
    }
    o->SetLayer(layers[Random::Range(0, 3)]);
    if (Random::value() < 0.2f) o->GetComponent<Collider>()->SetTrigger(true);
    if (Rigidbody* body = o->GetComponent<Rigidbody>()) {
      body->SetUseGravity(false);
      body->SetVelocity(glm::vec3(Random::insideUnitCircle() * 20.0f, 0.0f));
    }
    objects.push_back(o);
  };
  auto compare = [&](const char* when) {
    SCOPED_TRACE(when);
    const std::uint32_t masks[] = {kAll, 1u << kNear, (1u << kNear) | (1u << kFar), 1u << kMiddle,
                                   1u << 3};
    const QueryTriggerInteraction modes[] = {QueryTriggerInteraction::Collide,
                                             QueryTriggerInteraction::Ignore,
                                             QueryTriggerInteraction::UseGlobal};
    for (int i = 0; i < 150; ++i) {
      const glm::vec3 origin(Random::Range(-13.0f, 13.0f), Random::Range(-13.0f, 13.0f), 0.0f);
      const glm::vec3 direction(Random::insideUnitCircle() * 3.0f, 0.0f);
      const float length = i % 10 == 0 ? Physics::kInfinity : Random::Range(0.5f, 30.0f);
      const std::uint32_t mask = masks[Random::Range(0, 5)];
      const QueryTriggerInteraction mode = modes[Random::Range(0, 3)];
      Physics::SetQueriesHitTriggers(Random::value() < 0.5f);
      const auto hit = Physics::Raycast(origin, direction, length, mask, mode);
      const std::vector<RaycastHit> all =
          Physics::RaycastAll(origin, direction, length, mask, mode);
      ASSERT_EQ(hit.has_value(), !all.empty()) << "ray " << i;
      if (!hit) continue;
      EXPECT_EQ(hit->collider.get(), all.front().collider.get()) << "ray " << i;
      EXPECT_EQ(hit->rigidbody.get(), all.front().rigidbody.get()) << "ray " << i;
      EXPECT_EQ(hit->point, all.front().point) << "ray " << i;
      EXPECT_EQ(hit->normal, all.front().normal) << "ray " << i;
      EXPECT_EQ(hit->distance, all.front().distance) << "ray " << i;
    }
  };
  for (int i = 0; i < 40; ++i) add();
  for (int i = 0; i < 10; ++i) add(true);
  compare("made");
  for (int round = 0; round < 6; ++round) {
    Steps(1);
    compare("stepped");
    for (int i = 0; i < 3; ++i) add();
    add(true);
    compare("added");
    GameObject& moved = *objects[Random::Range(0, static_cast<int>(objects.size()))];
    moved.transform().SetPosition(glm::vec3(Random::insideUnitCircle() * 10.0f, 0.0f));
    compare("moved by code");
    objects[Random::Range(0, static_cast<int>(objects.size()))]->SetLayer(
        layers[Random::Range(0, 3)]);
    compare("on another layer");
    Collider& changed =
        *objects[Random::Range(0, static_cast<int>(objects.size()))]->GetComponent<Collider>();
    changed.SetTrigger(!changed.isTrigger());
    compare("trigger or not");
    Collider& toggled =
        *objects[Random::Range(0, static_cast<int>(objects.size()))]->GetComponent<Collider>();
    toggled.SetEnabled(!toggled.enabled());
    compare("enabled or not");
    const auto gone = objects.begin() + Random::Range(0, static_cast<int>(objects.size()));
    Object::Destroy(*gone);
    objects.erase(gone);
    Steps(1);
    compare("destroyed");
  }
  // More fixtures than a ray tests one by one: it walks the tree, with the same answers.
  for (int i = 0; i < 300; ++i) Ball("pebble", Random::insideUnitCircle() * 12.0f, 0.05f);
  compare("crowded");
}

// Rays of one region cast as a batch answer as Physics::Raycast does: the same collider, point,
// normal and distance, with masks, triggers, polygons (whose skin the distance leaves out) and
// circles, rays from inside a collider, short rays and misses; a crowded region too.
TEST_F(QueryTest, BatchedRaysAnswerAsSingleRays) {
  ThreeInARow();
  Ball("ball", {7.0f, 2.0f}, 0.75f);
  Box("slope", {12.0f, -2.0f}, {3.0f, 0.5f}, 0.0f, 25.0f);
  struct Ray {
    glm::vec2 origin, direction;
    float length;
  };
  const Ray rays[] = {
      {{0.0f, 0.2f}, {1.0f, 0.0f}, 20.0f},   {{0.0f, 0.2f}, {1.0f, 0.0f}, 4.4f},
      {{7.0f, 5.0f}, {0.0f, -1.0f}, 6.0f},   {{6.0f, 3.0f}, {0.6f, -0.8f}, 3.0f},
      {{10.0f, 0.0f}, {1.0f, 0.0f}, 8.0f},   {{12.0f, 1.0f}, {0.0f, -1.0f}, 4.0f},
      {{13.5f, 1.0f}, {-0.3f, -1.0f}, 4.0f}, {{0.0f, 3.5f}, {1.0f, 0.0f}, 20.0f},
      {{9.0f, 0.0f}, {0.0f, 0.0f}, 1.0f},    {{16.0f, 0.0f}, {-1.0f, 0.0f}, 0.4f},
  };
  const Bounds region{{8.0f, 0.0f, 0.0f}, {9.0f, 6.0f, 0.0f}};
  // The last two hold polygons only, which landing rays test by their sides (a static one,
  // and a body's whose sides are found for each batch).
  for (const std::uint32_t mask :
       {kAll, (1u << kMiddle) | 1u, (1u << kMiddle) | (1u << kFar), 1u << kFar})
    for (const auto triggers :
         {QueryTriggerInteraction::Collide, QueryTriggerInteraction::Ignore}) {
      const RaycastBatch batch(region, mask, triggers);
      EXPECT_FALSE(batch.empty());
      for (const Ray& ray : rays) {
        SCOPED_TRACE(::testing::Message()
                     << "mask " << mask << ", ray from " << ray.origin.x << ", " << ray.origin.y);
        const glm::vec3 origin(ray.origin, 0.0f), direction(ray.direction, 0.0f);
        const auto single = Physics::Raycast(origin, direction, ray.length, mask, triggers);
        const auto batched = batch.Raycast(origin, direction, ray.length);
        ASSERT_EQ(batched.has_value(), single.has_value());
        if (!single) continue;
        EXPECT_EQ(batched->collider.get(), single->collider.get());
        EXPECT_EQ(batched->rigidbody.get(), single->rigidbody.get());
        EXPECT_EQ(batched->distance, single->distance);
        EXPECT_EQ(batched->point, single->point);
        EXPECT_EQ(batched->normal, single->normal);
      }
      // The lighter landing query finds the same point and normal.
      for (const Ray& ray : rays) {
        if (ray.direction == glm::vec2(0.0f)) continue;
        const glm::vec2 unit = glm::normalize(ray.direction);
        const auto hit = batch.Raycast({ray.origin, 0.0f}, {unit, 0.0f}, ray.length);
        const auto landing = batch.Land(ray.origin, unit, ray.length);
        ASSERT_EQ(landing.has_value(), hit.has_value());
        if (!hit) continue;
        EXPECT_LT(glm::distance(landing->point, glm::vec2(hit->point)), 1e-5f);
        EXPECT_LT(glm::distance(landing->normal, glm::vec2(hit->normal)), 1e-5f);
        EXPECT_EQ(landing->still, !hit->rigidbody);
      }
    }

  EXPECT_TRUE(RaycastBatch(Bounds{{0.0f, -20.0f, 0.0f}, {3.0f, 3.0f, 0.0f}}, kAll).empty());
  EXPECT_TRUE(RaycastBatch(region, 1u << 3).empty()) << "no collider on the layer";

  // More colliders in the region than a batch tests one by one: rays go through the world.
  for (int i = 0; i < 80; ++i) Ball("pebble", {-20.0f + 0.5f * static_cast<float>(i), 8.0f}, 0.1f);
  const RaycastBatch crowded(Bounds{{0.0f, 6.0f, 0.0f}, {30.0f, 3.0f, 0.0f}}, kAll);
  EXPECT_FALSE(crowded.empty());
  const auto down = crowded.Raycast({-10.0f, 9.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 5.0f);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider->gameObject().name(), "pebble");
  EXPECT_NEAR(down->distance, 0.9f, 0.01f);
  const auto landing = crowded.Land({-10.0f, 9.0f}, {0.0f, -1.0f}, 5.0f);
  ASSERT_TRUE(landing);
  EXPECT_EQ(landing->point, glm::vec2(down->point));
}

// A batch finds the colliders as they are when it is made, though the world keeps what it
// found for the batches before: a static collider moved, added, disabled or put on another
// layer by code, and a body moved by a step, each within one frame.
TEST_F(QueryTest, BatchesSeeWhatChangedSinceTheLastBatch) {
  const std::uint32_t mask = 1u << kNear;
  // What a ray straight down from (x, 5) meets within 10 units, by a batch made now.
  auto below = [mask](float x) -> std::string {
    const RaycastBatch batch(Bounds{{x, 0.0f, 0.0f}, {1.0f, 6.0f, 0.0f}}, mask);
    const auto hit = batch.Raycast({x, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    return hit ? hit->collider->gameObject().name() : "";
  };
  GameObject& floor = Box("floor", {0.0f, 0.0f}, {4.0f, 1.0f});
  floor.SetLayer(kNear);
  EXPECT_EQ(below(0.0f), "floor");
  EXPECT_EQ(below(10.0f), "");

  floor.transform().SetPosition({10.0f, 0.0f, 0.0f});
  EXPECT_EQ(below(0.0f), "") << "moved away";
  EXPECT_EQ(below(10.0f), "floor") << "moved here";

  GameObject& step = Box("step", {0.0f, 1.0f}, {4.0f, 1.0f});
  step.SetLayer(kNear);
  EXPECT_EQ(below(0.0f), "step") << "added";

  step.SetLayer(kFar);
  EXPECT_EQ(below(0.0f), "") << "off the mask's layers";
  step.SetLayer(kNear);
  EXPECT_EQ(below(0.0f), "step");

  step.GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(below(0.0f), "") << "disabled";

  // A falling body on the mask's layer, found where each step has taken it.
  GameObject& crate = Box("crate", {20.0f, 2.0f}, {1.0f, 1.0f}, 1.0f);
  crate.SetLayer(kNear);
  Body(crate).SetUseGravity(false);
  Body(crate).SetVelocity({100.0f, 0.0f, 0.0f});
  EXPECT_EQ(below(20.0f), "crate");
  Steps(1);
  EXPECT_EQ(below(20.0f), "") << "2 units on";
  EXPECT_EQ(below(22.0f), "crate");
}

// A batch kept from step to step and covered again before each round of rays answers as a
// batch made at that moment: while static colliders stay put, after one is moved, added,
// disabled, made a trigger or put on another layer by code, after the setting for triggers
// changed, while bodies move, when the region moves past what was searched, and when only the
// slack searched around the region is crowded. With no body on the mask's layers the batch
// keeps its colliders from step to step, which must not hide any of those changes.
class KeptBatchTest : public QueryTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeptBatchTest, AnswersAsABatchMadeNow) {
  const bool withBody = GetParam();
  const std::uint32_t mask = 1u << kNear;
  RaycastBatch kept(mask, QueryTriggerInteraction::UseGlobal);
  auto compare = [&](const Bounds& region, const char* when) {
    SCOPED_TRACE(when);
    kept.Cover(region, 3.0f);
    const RaycastBatch fresh(region, mask, QueryTriggerInteraction::UseGlobal);
    EXPECT_EQ(kept.empty(), fresh.empty());
    const glm::vec2 lo(region.min()), hi(region.max());
    for (int i = 0; i <= 8; ++i) {
      const float x = lo.x + (hi.x - lo.x) * static_cast<float>(i) / 8.0f;
      for (const glm::vec2 direction : {glm::vec2(0.0f, -1.0f), glm::vec2(0.6f, -0.8f)}) {
        const glm::vec3 origin(x, hi.y, 0.0f);
        const float length = hi.y - lo.y;
        const auto a = kept.Raycast(origin, glm::vec3(direction, 0.0f), length);
        const auto b = fresh.Raycast(origin, glm::vec3(direction, 0.0f), length);
        ASSERT_EQ(a.has_value(), b.has_value()) << "x " << x;
        const auto landA = kept.Land(glm::vec2(origin), direction, length);
        const auto landB = fresh.Land(glm::vec2(origin), direction, length);
        ASSERT_EQ(landA.has_value(), landB.has_value()) << "x " << x;
        if (!a) continue;
        EXPECT_EQ(a->collider.get(), b->collider.get()) << "x " << x;
        EXPECT_EQ(a->point, b->point) << "x " << x;
        EXPECT_EQ(a->normal, b->normal) << "x " << x;
        EXPECT_EQ(landA->point, landB->point) << "x " << x;
        EXPECT_EQ(landA->still, landB->still) << "x " << x;
      }
    }
  };
  Box("floor", {0.0f, 0.0f}, {12.0f, 1.0f}).SetLayer(kNear);
  Box("slope", {4.0f, 2.0f}, {4.0f, 0.5f}, 0.0f, 20.0f).SetLayer(kNear);
  if (withBody) {
    GameObject& crate = Box("crate", {-3.0f, 3.0f}, {1.0f, 1.0f}, 1.0f);
    crate.SetLayer(kNear);
    Body(crate).SetUseGravity(false);
    Body(crate).SetVelocity({25.0f, 0.0f, 0.0f});
  }
  const Bounds region{{0.0f, 2.0f, 0.0f}, {4.0f, 3.0f, 0.0f}};
  compare(region, "first cover");
  Steps(1);
  compare(region, "a step later");
  compare(Bounds{{1.0f, 2.5f, 0.0f}, {3.5f, 2.0f, 0.0f}}, "a region inside what was searched");
  GameObject::Find("slope")->transform().SetPosition({-2.0f, 2.0f, 0.0f});
  compare(region, "the slope moved by code");
  GameObject& step = Box("step", {2.0f, 1.5f}, {2.0f, 1.0f});
  step.SetLayer(kNear);
  compare(region, "a step added");
  step.GetComponent<Collider>()->SetTrigger(true);
  compare(region, "the step a trigger");
  Physics::SetQueriesHitTriggers(false);
  compare(region, "triggers left out");
  Physics::SetQueriesHitTriggers(true);
  compare(region, "triggers hit again");
  step.GetComponent<Collider>()->SetTrigger(false);
  step.SetLayer(kFar);
  compare(region, "the step on another layer");
  GameObject::Find("floor")->GetComponent<Collider>()->SetEnabled(false);
  compare(region, "the floor disabled");
  GameObject::Find("floor")->GetComponent<Collider>()->SetEnabled(true);
  compare(Bounds{{30.0f, 2.0f, 0.0f}, {4.0f, 3.0f, 0.0f}}, "far off, beyond the floor");
  compare(region, "back");
  // A shape that is not a polygon among them, then gone again.
  GameObject& ball = Ball("ball", {1.0f, 2.5f}, 0.5f);
  ball.SetLayer(kNear);
  compare(region, "a ball among the polygons");
  ball.GetComponent<Collider>()->SetEnabled(false);
  compare(region, "the ball disabled");
  // Pebbles crowd the slack around the region, not the region.
  std::vector<GameObject*> pebbles;
  for (int i = 0; i < 80; ++i) {
    pebbles.push_back(&Ball("pebble", {5.5f + 0.02f * static_cast<float>(i), 2.0f}, 0.01f));
    pebbles.back()->SetLayer(kNear);
  }
  compare(region, "crowded slack");
  compare(Bounds{{5.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}, "a crowded region");
  for (GameObject* pebble : pebbles) Object::Destroy(pebble);
  Steps(1);
  compare(region, "the pebbles gone");
}

INSTANTIATE_TEST_SUITE_P(QueryTest, KeptBatchTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "WithABodyOnTheLayers" : "WithStaticCollidersOnly";
                         });

// A kept batch answers for the world of the engine that is current when it is covered: another
// engine's while that one runs, its own again once the other is gone.
TEST_F(QueryTest, AKeptBatchAnswersForTheCurrentWorld) {
  RaycastBatch kept(1u << kNear, QueryTriggerInteraction::Ignore);
  auto below = [&kept]() -> std::string {
    kept.Cover(Bounds{{0.0f, 0.0f, 0.0f}, {3.0f, 6.0f, 0.0f}}, 3.0f);
    const auto hit = kept.Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    return hit ? hit->collider->gameObject().name() : "";
  };
  Box("floor", {0.0f, 0.0f}, {4.0f, 1.0f}).SetLayer(kNear);
  EXPECT_EQ(below(), "floor");
  {
    Engine other;
    EXPECT_EQ(below(), "") << "a world with nothing in it";
    Box("deck", {0.0f, 1.0f}, {4.0f, 1.0f}).SetLayer(kNear);
    EXPECT_EQ(below(), "deck");
  }
  EXPECT_EQ(below(), "floor") << "the first world again";
}

TEST_F(QueryTest, ZeroLengthRaysArePointQueries) {
  ThreeInARow();
  for (const glm::vec3 direction : {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f)}) {
    const auto hit = Physics::Raycast({10.2f, 0.1f, -10.0f}, direction);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "middle");
    EXPECT_EQ(hit->distance, 0.0f);
    EXPECT_FALSE(Physics::Raycast({12.0f, 0.0f, -10.0f}, direction));
  }
  const auto zeroDistance = Physics::Raycast({15.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f);
  ASSERT_TRUE(zeroDistance);
  EXPECT_EQ(zeroDistance->collider->gameObject().name(), "far");
}

TEST_F(QueryTest, PointPickReportsTheColliderNearestTheCameraFirst) {
  GameObject& back = Box("back", {0.0f, 0.0f}, {4.0f, 4.0f});
  back.transform().SetPosition({0.0f, 0.0f, 5.0f});
  GameObject& front = Box("front", {0.0f, 0.0f}, {2.0f, 2.0f});
  front.transform().SetPosition({0.0f, 0.0f, -1.0f});
  EXPECT_EQ(Names(Physics::OverlapPoint({0.5f, 0.5f, 0.0f})),
            (std::vector<std::string>{"front", "back"}));
  EXPECT_EQ(Names(Physics::OverlapPoint({1.5f, 1.5f, 0.0f})), (std::vector<std::string>{"back"}));
  EXPECT_TRUE(Physics::OverlapPoint({2.5f, 0.0f, 0.0f}).empty());
}

struct OverlapCase {
  const char* what;
  glm::vec2 center;
  float radius;    // > 0: a circle query
  glm::vec2 half;  // else a box query of these half extents
  float angle;     // of the query box
  bool hits;       // the slanted bar
  friend std::ostream& operator<<(std::ostream& os, const OverlapCase& c) { return os << c.what; }
};

class OverlapTest : public QueryTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, OverlapsFollowTheRotationOfShapesAndQueries) {
  const OverlapCase c = GetParam();
  // A 10 x 1 bar turned 45 degrees: its bounds reach (3.9, 3.9) but its corner regions are empty.
  Box("bar", {0.0f, 0.0f}, {10.0f, 1.0f}, 0.0f, 45.0f);
  const glm::vec3 center(c.center, 0.0f);
  const std::vector<Collider*> found =
      c.radius > 0.0f ? Physics::OverlapCircle(center, c.radius)
                      : Physics::OverlapBox(center, glm::vec3(c.half, 0.0f), c.angle);
  EXPECT_EQ(found.size(), c.hits ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    ::testing::Values(
        OverlapCase{"circle on the bar's axis", {3.0f, 3.0f}, 0.2f, {}, 0.0f, true},
        OverlapCase{
            "circle in the empty corner of the bounds", {3.0f, -3.0f}, 0.5f, {}, 0.0f, false},
        OverlapCase{"circle just touching the long side", {1.0f, -1.0f}, 0.95f, {}, 0.0f, true},
        OverlapCase{"circle just short of the long side", {1.0f, -1.0f}, 0.85f, {}, 0.0f, false},
        OverlapCase{"upright box beside the bar", {2.5f, -0.5f}, 0.0f, {0.5f, 2.0f}, 0.0f, true},
        OverlapCase{
            "the same box turned along the bar", {2.5f, -0.5f}, 0.0f, {0.5f, 2.0f}, -45.0f, false},
        OverlapCase{"a box far out", {8.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, 30.0f, false}));

TEST_F(QueryTest, OverlapsListTheNearestColliderFirst) {
  Ball("far", {3.0f, 0.0f}, 0.5f);
  Ball("near", {-1.0f, 0.0f}, 0.5f);
  Ball("middle", {0.0f, 2.0f}, 0.5f);
  EXPECT_EQ(Names(Physics::OverlapCircle(glm::vec3(0.0f), 5.0f)),
            (std::vector<std::string>{"near", "middle", "far"}));
}

struct BoxCastCase {
  float angle;  // of the cast box
  glm::vec2 half;
  float distance;  // expected travel
  friend std::ostream& operator<<(std::ostream& os, const BoxCastCase& c) {
    return os << "angle " << c.angle;
  }
};

class BoxCastTest : public QueryTest, public ::testing::WithParamInterface<BoxCastCase> {};

TEST_P(BoxCastTest, BoxCastReportsTheHitPointOnTheWall) {
  const BoxCastCase c = GetParam();
  Box("wall", {10.0f, 0.0f}, {1.0f, 20.0f});  // its face at x = 9.5
  Box("start", {0.0f, 0.0f}, {1.0f, 1.0f});   // overlapped at the start: not reported
  const auto hit = Physics::BoxCast({0.0f, 1.0f, 0.0f}, glm::vec3(c.half, 0.0f), {1.0f, 0.0f, 0.0f},
                                    c.angle, 50.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "wall");
  EXPECT_NEAR(hit->distance, c.distance, 0.05f);
  EXPECT_NEAR(hit->point.x, 9.5f, 0.05f);
  EXPECT_NEAR(hit->point.y, 1.0f, 0.5f + c.half.y);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
  EXPECT_FALSE(Physics::BoxCast({0.0f, 1.0f, 0.0f}, glm::vec3(c.half, 0.0f), {1.0f, 0.0f, 0.0f},
                                c.angle, c.distance - 0.2f));
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxCastTest,
                         ::testing::Values(BoxCastCase{0.0f, {0.5f, 0.25f}, 9.0f},
                                           BoxCastCase{90.0f, {0.5f, 0.25f}, 9.25f},
                                           BoxCastCase{45.0f, {0.5f, 0.5f}, 9.5f - 0.7071f}));

TEST_F(QueryTest, QueriesSeeTriggersOnlyWhenAsked) {
  Box("zone", {0.0f, 0.0f}, {2.0f, 2.0f}).GetComponent<Collider>()->SetTrigger(true);
  EXPECT_EQ(Physics::OverlapCircle(glm::vec3(0.0f), 0.5f).size(), 1u);
  EXPECT_TRUE(
      Physics::OverlapCircle(glm::vec3(0.0f), 0.5f, kAll, QueryTriggerInteraction::Ignore).empty());
  EXPECT_FALSE(Physics::BoxCast({-5.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f,
                                10.0f, kAll, QueryTriggerInteraction::Ignore));
  EXPECT_TRUE(Physics::BoxCast({-5.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f,
                               10.0f, kAll, QueryTriggerInteraction::Collide));
}

}  // namespace
