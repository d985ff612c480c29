#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

// Space kept free inside a layout's rectangle, in canvas units.
struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Places the active children of its object; the UI system applies it once a frame before
// the children are visited. Placed children are anchored to the top left corner.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  LayoutGroup();
  ~LayoutGroup() override;

  virtual void Apply(RectTransform& self) = 0;

 protected:
  // The children that take part (active ones), in sibling order.
  static std::vector<RectTransform*> Children(const RectTransform& self);
  // Puts `child` at (x, y) from the parent's upper left corner (y downwards) with `size`.
  static void Place(RectTransform& child, float x, float y, glm::vec2 size);
  // Fraction along an axis where childAlignment puts things: 0, 0.5 or 1 (x from the left,
  // y from the top).
  glm::vec2 AlignmentFraction() const;
};

// Children in a row (horizontal) or a column, `spacing` apart. With childControl* a child's
// size along that axis is set by the layout: the room shared out when childForceExpand*,
// else left as it is. Without control, childForceExpand* shares out the spare room as slots
// in which the children are aligned.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void Apply(RectTransform& self) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of one size, filled along rows (or columns) from a corner.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100.0f};
  glm::vec2 spacing{0.0f};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Apply(RectTransform& self) override;
};

}  // namespace engine
