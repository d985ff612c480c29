/*
 * Runs the transform shortcuts on a child object under a moved and scaled parent, and compares the
 * transform with worked-out values. The first two tests start one-second linear tweens and step
 * frames of 0.25 s, so two frames reach the half-way value and two more the end. The last test
 * steps no frames: it looks at which tweens replace each other and what a kill by target writes at
 * once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ease;
using engine::Transform;
using engine::Tweener;

// The child's local (1, 2, 3) lies at world (12, 4, 6), so a shortcut that mixes up local and
// world space misses its expected values.
class TransformTweensTest : public testing_support::EngineTest {
 protected:
  TransformTweensTest() {
    parent_.SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent_.SetLocalScale(glm::vec3(2.0f));
    child_.SetLocalPosition({1.0f, 2.0f, 3.0f});
  }
  // Members are initialised in declaration order, so parent_ has to stay above child_, whose
  // creation takes its address.
  Transform& parent_ = engine::GameObject::Create("parent")->transform();
  Transform& child_ = engine::GameObject::Create("child", &parent_)->transform();
};

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " axis " << i;
}

// The difference of two angles in degrees, folded into [-180, 180].
float AngleGap(float a, float b) {
  // std::remainder rounds to the nearest multiple, so 315 against -45 gives 0 and 359 against 1
  // gives -2.
  return std::remainder(a - b, 360.0f);
}

TEST_F(TransformTweensTest, ShortcutsDriveTheirPropertyHalfWayAndToTheEnd) {
  struct Case {
    const char* name;
    std::function<Tweener(Transform&)> start;
    std::function<glm::vec3(const Transform&)> read;
    glm::vec3 half;
    glm::vec3 end;
  };
  const auto local = [](const Transform& t) { return t.localPosition(); };
  const Case kCases[] = {
      {"DOMove",
       [](Transform& t) {
         // World x runs 12 to 14 and y 4 to 0, hence (13, 2, 6) half way.
         return DOMove(t, {14.0f, 0.0f, 6.0f}, 1.0f);
       },
       [](const Transform& t) { return t.position(); },
       {13.0f, 2.0f, 6.0f},
       {14.0f, 0.0f, 6.0f}},
      {"DOLocalMove",
       [](Transform& t) {
         return DOLocalMove(t, {3.0f, 0.0f, 3.0f}, 1.0f);
       },
       local,
       {2.0f, 1.0f, 3.0f},
       {3.0f, 0.0f, 3.0f}},
      {"DOLocalMoveX",
       [](Transform& t) { return DOLocalMoveX(t, -1.0f, 1.0f); },
       local,
       {0.0f, 2.0f, 3.0f},
       {-1.0f, 2.0f, 3.0f}},
      {"DOLocalMoveY",
       [](Transform& t) { return DOLocalMoveY(t, 6.0f, 1.0f); },
       local,
       {1.0f, 4.0f, 3.0f},
       {1.0f, 6.0f, 3.0f}},
      {"DOScale float", [](Transform& t) { return DOScale(t, 3.0f, 1.0f); },
       [](const Transform& t) { return t.localScale(); }, glm::vec3(2.0f), glm::vec3(3.0f)},
      {"DOScale vec3",
       [](Transform& t) {
         return DOScale(t, {1.0f, 0.0f, 5.0f}, 1.0f);
       },
       [](const Transform& t) { return t.localScale(); },
       {1.0f, 0.5f, 3.0f},
       {1.0f, 0.0f, 5.0f}},
  };
  for (const Case& c : kCases) {
    // The expected halves count from this position and scale. The previous row's tween has reached
    // its end by now and no longer writes over them.
    child_.SetLocalPosition({1.0f, 2.0f, 3.0f});
    child_.SetLocalScale(glm::vec3(1.0f));
    c.start(child_).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    ExpectVec(c.read(child_), c.half, c.name);
    Frames(2, 0.25f);
    ExpectVec(c.read(child_), c.end, c.name);
  }
}

TEST_F(TransformTweensTest, RotationsTurnTheShortWayAboutZ) {
  struct Case {
    bool world;
    float from;  // the child's local z angle
    float to;
    float half;  // angle half way
  };
  // The turn is the folded difference: 350 to 10 is +20, so half way is 360, the same as 0; 0 to
  // 270 is -90, so half way is -45.
  const Case kCases[] = {
      {false, 0.0f, 90.0f, 45.0f},
      {false, 350.0f, 10.0f, 0.0f},   // through 0, not back round
      {false, 0.0f, 270.0f, -45.0f},  // a quarter turn clockwise
      {false, 170.0f, -170.0f, 180.0f},
      {true, 0.0f, 100.0f, 65.0f},  // world 30 -> 100 under a parent turned by 30
  };
  parent_.SetLocalScale(glm::vec3(1.0f));
  for (const Case& c : kCases) {
    // Set for each row, since the world case turns the parent and the local cases need it
    // straight.
    parent_.SetLocalEulerAngles({0.0f, 0.0f, c.world ? 30.0f : 0.0f});
    child_.SetLocalEulerAngles({0.0f, 0.0f, c.from});
    (c.world ? DORotate(child_, c.to, 1.0f) : DOLocalRotate(child_, c.to, 1.0f))
        .SetEase(Ease::Linear);
    // Reads the transform afresh at each call. The result may come back as 315 or -45, which is
    // why it is compared through AngleGap.
    const auto angle = [&] { return c.world ? child_.angleZ() : child_.localEulerAngles().z; };
    Frames(2, 0.25f);
    EXPECT_NEAR(AngleGap(angle(), c.half), 0.0f, 1e-3f) << "from " << c.from << " to " << c.to;
    Frames(2, 0.25f);
    EXPECT_NEAR(AngleGap(angle(), c.to), 0.0f, 1e-3f) << "from " << c.from << " to " << c.to;
    // A z turn can also be written with half turns about x and y; this rules that form out.
    EXPECT_NEAR(child_.localEulerAngles().x, 0.0f, 1e-3f);
  }
}

TEST_F(TransformTweensTest, TheTransformIsTheTargetForKillAndReplace) {
  const Tweener x = DOLocalMoveX(child_, 5.0f, 1.0f);
  const Tweener scale = DOScale(child_, 2.0f, 1.0f);
  const Tweener move = DOLocalMove(child_, {0.0f, 0.0f, 0.0f}, 1.0f);
  EXPECT_FALSE(x.IsActive());  // the whole position replaces its x part
  EXPECT_TRUE(scale.IsActive());

  // Two, not three: the x tween was already replaced. With no frame stepped, the end values
  // checked below come from the kill itself.
  EXPECT_EQ(engine::Tween::Kill(child_, true), 2);
  ExpectVec(child_.localPosition(), glm::vec3(0.0f), "completed move");
  ExpectVec(child_.localScale(), glm::vec3(2.0f), "completed scale");
  EXPECT_FALSE(move.IsActive());
}

}  // namespace
