/*
 * Checks where layout groups put five children of a 1000 x 600 box. Each case sets a group's
 * fields, runs a frame so that the layout applies them, and compares the children's places
 * measured from the parent's upper left corner. The grid test keeps one group and changes it,
 * while the row and column test makes a new group for each case.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GridLayoutGroup;

// Where a child's rectangle sits in its 1000 x 600 parent: lower left corner from the
// parent's upper left corner (x right, y down) and size.
glm::vec4 Placed(const engine::RectTransform& child, const engine::RectTransform& parent) {
  const engine::Rect p = parent.worldRect(), c = child.worldRect();
  // World rectangles are in screen pixels, two canvas units to each, so dividing by this gives
  // back the units in which the cases are written.
  const float scale = 0.5f;
  // World y runs up, so the distance down from the parent's top is the difference of the two upper
  // edges.
  return {(c.x - p.x) / scale, (p.yMax() - c.yMax()) / scale, c.width / scale, c.height / scale};
}

class LayoutGroupTest : public ui_test::UiTest {
 protected:
  // The children start on top of each other in the centre; any other place seen in a test comes
  // from the group.
  LayoutGroupTest() : parent_(&Box("Grid", {0, 0}, {1000, 600})) {
    for (int i = 0; i < 5; ++i)
      children_.push_back(&Box("cell" + std::to_string(i), {0, 0}, {150, 100}, parent_));
  }
  engine::RectTransform* parent_;
  std::vector<engine::RectTransform*> children_;
};

TEST_F(LayoutGroupTest, AGridFillsRowsFromItsCorner) {
  struct Case {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    std::vector<glm::vec2> at;  // upper left corners of the five cells
  };
  using G = GridLayoutGroup;
  // Cells repeat every 210 across and 110 down, from (20, 10). With two columns the fifth cell is
  // in the third row, at 10 + 2 * 110 = 230. From the upper right the cells run leftwards, but the
  // two-column block itself stays at the left, at 20 and 230. Columns first with two rows puts the
  // third cell at the top of the second column.
  const Case cases[] = {
      // 1000 wide, padding 20 each side, cells 200 + 10: four columns.
      {"flexible rows",
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::Flexible,
       {{20, 10}, {230, 10}, {440, 10}, {650, 10}, {20, 120}}},
      {"two columns",
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::FixedColumnCount,
       {{20, 10}, {230, 10}, {20, 120}, {230, 120}, {20, 230}}},
      {"from the upper right",
       G::Corner::UpperRight,
       G::Axis::Horizontal,
       G::Constraint::FixedColumnCount,
       {{230, 10}, {20, 10}, {230, 120}, {20, 120}, {230, 230}}},
      {"columns first",
       G::Corner::UpperLeft,
       G::Axis::Vertical,
       G::Constraint::FixedRowCount,
       {{20, 10}, {20, 120}, {230, 10}, {230, 120}, {440, 10}}},
  };
  auto& grid = parent_->gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {200, 100};
  grid.spacing = {10, 10};
  grid.padding = {20, 20, 10, 10};
  // Counts columns or rows for the two fixed constraints; the flexible case gets four columns in
  // spite of it.
  grid.constraintCount = 2;
  for (const Case& c : cases) {
    grid.startCorner = c.corner;
    grid.startAxis = c.axis;
    grid.constraint = c.constraint;
    Frames(1);
    for (std::size_t i = 0; i < children_.size(); ++i) {
      const glm::vec4 got = Placed(*children_[i], *parent_);
      EXPECT_NEAR(got.x, c.at[i].x, 0.01f) << c.name << " cell " << i;
      EXPECT_NEAR(got.y, c.at[i].y, 0.01f) << c.name << " cell " << i;
      // The size comes from cellSize, not from the children's own 150 x 100.
      EXPECT_EQ(glm::vec2(got.z, got.w), glm::vec2(200, 100));
    }
  }
  // A hidden cell leaves no gap.
  children_[1]->gameObject().SetActive(false);
  grid.startCorner = G::Corner::UpperLeft;
  grid.startAxis = G::Axis::Horizontal;
  grid.constraint = G::Constraint::Flexible;
  Frames(1);
  // The third child moves up to the second slot, 20 + 210 = 230, where it would otherwise be at
  // 440.
  EXPECT_NEAR(Placed(*children_[2], *parent_).x, 230.0f, 0.01f);
}

TEST_F(LayoutGroupTest, RowsAndColumnsShareOutTheRoom) {
  struct Case {
    const char* name;
    bool vertical, control, expand;
    engine::TextAnchor align;
    glm::vec4 first, second;  // x, y from the upper left; width, height
  };
  using A = engine::TextAnchor;
  // Five children of 150 with four gaps of 10 take 790, so centring starts at (1000 - 790) / 2 =
  // 105. Sharing gives each (1000 - 40) / 5 = 192, with the next one starting at 202. With
  // expansion but no control, those slots remain while the children keep their 150. The column
  // takes 540 of 600, so aligned to the bottom it starts at 60.
  const Case cases[] = {
      {"a row of own sizes, centred",
       false,
       false,
       false,
       A::MiddleCenter,
       {105, 250, 150, 100},
       {265, 250, 150, 100}},
      {"a row sharing its width",
       false,
       true,
       true,
       A::UpperLeft,
       {0, 0, 192, 600},
       {202, 0, 192, 600}},
      {"a row of slots", false, false, true, A::UpperLeft, {0, 0, 150, 100}, {202, 0, 150, 100}},
      {"a column from the bottom",
       true,
       false,
       false,
       A::LowerRight,
       {850, 60, 150, 100},
       {850, 170, 150, 100}},
  };
  for (const Case& c : cases) {
    engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (c.vertical)
      group = &parent_->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    else
      group = &parent_->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childControlWidth = group->childControlHeight = c.control;
    group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
    group->childAlignment = c.align;
    // A case with childControl set changes the children's sizes, so they are restored before each
    // layout.
    for (auto* child : children_) child->SetSizeDelta({150, 100});
    Frames(1);
    const glm::vec4 first = Placed(*children_[0], *parent_),
                    second = Placed(*children_[1], *parent_);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(first[k], c.first[k], 0.01f) << c.name << " first " << k;
      EXPECT_NEAR(second[k], c.second[k], 0.01f) << c.name << " second " << k;
    }
    engine::Object::Destroy(group);
    // Lets the destruction take effect before the next case adds its group, so that two groups
    // never arrange the same children.
    Frames(1);
  }
}

}  // namespace
