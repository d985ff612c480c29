/*
 * Computes the children's rectangles from the group's own. Both Apply versions collect the
 * children, work in a space whose y runs down from the upper left corner, and hand each result to
 * Place, which turns it into anchors, size and anchored position. Place writes only values that
 * differ, so a settled layout sets nothing again.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A layout group made or gone changes what the layout does.
LayoutGroup::LayoutGroup() {
  RectTransform::CountLayoutChange();
}
LayoutGroup::~LayoutGroup() {
  RectTransform::CountLayoutChange();
}

std::vector<RectTransform*> LayoutGroup::Children(const RectTransform& self) {
  std::vector<RectTransform*> out;
  for (const auto& child : self.gameObject().children()) {
    // A child waiting for destruction gives up its slot at once.
    if (!child->activeSelf() || child->pendingDestroy()) continue;
    if (auto* r = child->GetComponent<RectTransform>()) out.push_back(r);
  }
  return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, glm::vec2 size) {
  const glm::vec2 corner{0.0f, 1.0f};
  if (child.anchorMin() != corner || child.anchorMax() != corner) child.SetAnchors(corner, corner);
  if (child.sizeDelta() != size) child.SetSizeDelta(size);
  const glm::vec2 pivot = child.pivot();
  // The anchored position is the pivot's, with y upwards: a 100 by 40 child at (10, 20) with a
  // centred pivot gets (60, -40).
  const glm::vec2 at{x + pivot.x * size.x, -(y + (1.0f - pivot.y) * size.y)};
  if (child.anchoredPosition() != at) child.SetAnchoredPosition(at);
}

glm::vec2 LayoutGroup::AlignmentFraction() const {
  const int a = static_cast<int>(childAlignment);
  // Reads the enum as row * 3 + column, so this relies on its order: value 5 is column 2 of row 1,
  // giving (1, 0.5).
  return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

void HorizontalOrVerticalLayoutGroup::Apply(RectTransform& self) {
  const std::vector<RectTransform*> children = Children(self);
  if (children.empty()) return;
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  const glm::vec2 area =
      self.rect().size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const glm::bvec2 control{childControlWidth, childControlHeight};
  const glm::bvec2 expand{childForceExpandWidth, childForceExpandHeight};
  const float n = static_cast<float>(children.size());
  const float room = area[main] - spacing * (n - 1.0f);

  std::vector<glm::vec2> sizes;
  float used = 0.0f;
  for (RectTransform* child : children) {
    glm::vec2 size = child->rect().size();
    // Three children in 320 units with a spacing of 10 have a room of 300, so 100 each.
    if (control[main] && expand[main]) size[main] = std::max(0.0f, room / n);
    if (control[cross] && expand[cross]) size[cross] = std::max(0.0f, area[cross]);
    sizes.push_back(size);
    used += size[main];
  }
  // Spare room: slots when expanding without control, else a shift by the alignment.
  const float spare = std::max(0.0f, room - used);
  const glm::vec2 align = AlignmentFraction();
  // With 60 spare and three children each slot is 20 longer than its child, and centre alignment
  // puts the child 10 into it.
  const float extraPerChild = (expand[main] && !control[main]) ? spare / n : 0.0f;
  float along = (extraPerChild > 0.0f ? 0.0f : spare * align[main]);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const glm::vec2 size = sizes[i];
    glm::vec2 at;
    at[main] = along + extraPerChild * align[main];
    // Negative for a child larger than the area, unless aligned to the near edge: when centred it
    // overhangs both sides equally.
    at[cross] = (area[cross] - size[cross]) * align[cross];
    Place(*children[i], padding.left + at.x, padding.top + at.y, size);
    along += size[main] + extraPerChild + spacing;
  }
}

void GridLayoutGroup::Apply(RectTransform& self) {
  const std::vector<RectTransform*> children = Children(self);
  if (children.empty()) return;
  const int count = static_cast<int>(children.size());
  const glm::vec2 area =
      self.rect().size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const glm::vec2 step = cellSize + spacing;
  auto fitting = [&](int axis) {
    // n cells have only n - 1 gaps, so one spacing is added to the area: 320 units with cells of
    // 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that fits
    // exactly, and at least one cell is kept to avoid dividing by zero below.
    return std::max(1, static_cast<int>(std::floor((area[axis] + spacing[axis] + 0.001f) /
                                                   std::max(step[axis], 0.001f))));
  };
  int cols = 1, rows = 1;
  const int fixed = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    cols = fixed;
    // Rounds up: 7 children in 3 columns need 3 rows.
    rows = (count + cols - 1) / cols;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = fixed;
    cols = (count + rows - 1) / rows;
  } else if (startAxis == Axis::Horizontal) {
    cols = fitting(0);
    rows = (count + cols - 1) / cols;
  } else {
    rows = fitting(1);
    cols = (count + rows - 1) / rows;
  }
  // The cells in use, as a block aligned in the area.
  const int usedCols = startAxis == Axis::Horizontal ? std::min(cols, count) : cols;
  const int usedRows = startAxis == Axis::Horizontal ? rows : std::min(rows, count);
  const glm::vec2 block{usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                        usedRows * cellSize.y + (usedRows - 1) * spacing.y};
  const glm::vec2 start = (area - block) * AlignmentFraction();
  const bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < count; ++i) {
    int x = startAxis == Axis::Horizontal ? i % cols : i / rows;
    int y = startAxis == Axis::Horizontal ? i / cols : i % rows;
    // Mirrors within the used cells: with 3 columns, column 0 becomes 2.
    if (flipX) x = usedCols - 1 - x;
    if (flipY) y = usedRows - 1 - y;
    Place(*children[static_cast<std::size_t>(i)], padding.left + start.x + x * step.x,
          padding.top + start.y + y * step.y, cellSize);
  }
}

}  // namespace engine
