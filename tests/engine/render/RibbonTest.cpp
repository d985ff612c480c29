/*
 * Draws a line and a trail with the fixture's camera and checks single pixels at world points. The
 * line is redrawn after its settings change, while the trail keeps points from frame to frame, so
 * its checks depend on the frames run before them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Gradient;

// Equals the fixture's background colour, so finding it means nothing was drawn at that point.
constexpr Color32 kBlack{0, 0, 0, 255};

class RibbonTest : public render_test::RenderTest {};

TEST_F(RibbonTest, ALineIsAStripOfItsWidthThroughItsPoints) {
  auto& line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
  line.positions = {{-2, 0, 0}, {2, 0, 0}, {2, 3, 0}};
  // Half the width is 0.5 on each side: y = 0.3 lies on the strip, y = 0.8 does not.
  line.startWidth = line.endWidth = 1.0f;
  line.colorGradient = Gradient::Between(Color::red(), Color::red());
  const auto picture = Draw();
  ASSERT_TRUE(picture);
  EXPECT_EQ(At(*picture, 0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(At(*picture, 0, 0.3f), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(At(*picture, 0, 0.8f), kBlack);  // beyond half the width
  EXPECT_EQ(At(*picture, 2, 2), (Color32{255, 0, 0, 255}));
  // Only 0.4 before the end, less than half the width, so a cap added to the strip would show
  // here.
  EXPECT_EQ(At(*picture, -2.4f, 0), kBlack);  // before the first point

  // Local points follow the object.
  line.useWorldSpace = false;
  line.transform().SetPosition({0, -3, 0});
  const auto moved = Draw();
  EXPECT_EQ(At(*moved, 0, 0), kBlack);
  EXPECT_EQ(At(*moved, 0, -3), (Color32{255, 0, 0, 255}));
}

TEST_F(RibbonTest, ATrailLaysPointsAsItMovesAndForgetsThemAfterItsTime) {
  auto& trail = engine::GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.1f;
  trail.startWidth = trail.endWidth = 0.5f;
  trail.colorGradient = Gradient::Between(Color::green(), Color::green());
  // Move right one unit per frame of 0.1 s.
  for (int i = 0; i < 4; ++i) {
    // Steps of one unit exceed minVertexDistance, so each of the four frames lays a point, at x =
    // -2, -1, 0 and 1.
    trail.transform().SetPosition({-2.0f + static_cast<float>(i), 1, 0});
    Frames(1, 0.1f);
  }
  EXPECT_EQ(trail.positionCount(), 4);
  auto picture = target_->ReadPixels();
  EXPECT_EQ(At(*picture, -1.5f, 1), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(At(*picture, -1.5f, 2), kBlack);

  // Standing still adds nothing; old points fade out.
  Frames(3, 0.1f);
  // The last two points are now 0.4 s and 0.3 s old, under the limit of 0.5 s; the first is 0.6 s
  // old and gone.
  EXPECT_LE(trail.positionCount(), 2);
  Frames(3, 0.1f);
  EXPECT_EQ(trail.positionCount(), 1);  // the point where it stands, laid again

  // Hidden: no points laid, none drawn.
  trail.SetEnabled(false);
  trail.Clear();
  trail.transform().SetPosition({2, 1, 0});
  Frames(2, 0.1f);
  EXPECT_EQ(trail.positionCount(), 0);
  trail.SetEnabled(true);
  // With the trail enabled again, this flag alone must keep points from being laid.
  trail.emitting = false;
  Frames(1, 0.1f);
  EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
