#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/render/Rect.h"

namespace engine {

// The UI pose of an object, beside its Transform (which stays the owner of the hierarchy,
// rotation and scale). Units are canvas units: at the canvas root they are screen pixels
// divided by the canvas scale factor. The object's rectangle is given by anchors (fractions
// of the parent's rectangle), a pivot (a fraction of its own rectangle) and the size beyond
// the anchors; the anchored position is the pivot's offset from the anchor point. The
// Transform's local position is derived from these, so rotation and scale tweens on the
// Transform keep working, and a change of the parent's size keeps the anchored position.
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() { CountLayoutChange(); }
  ~RectTransform() override { CountLayoutChange(); }

  // A new active object under `parent` (none: a root) with a RectTransform.
  static RectTransform& Create(std::string name, Transform* parent = nullptr);

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  // The anchored position is kept by these setters (the rectangle moves if need be).
  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetSizeDelta(glm::vec2 size);

  // The pivot relative to the anchor reference point, in the parent's units.
  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);

  // The lower left and upper right corners relative to the anchor corners.
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);

  // The rectangle in local units with the pivot at the origin.
  Rect rect() const;
  // The same for a parent rectangle at hand (null: the parent has no RectTransform), as a
  // walk down the hierarchy has it: rect() is RectWithin(the parent's rect()).
  Rect RectWithin(const Rect* parentRect) const;
  // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Corners in local units, then in world units (screen pixels for an overlay canvas), in
  // the order lower left, upper left, upper right, lower right.
  std::array<glm::vec3, 4> GetLocalCorners() const;
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // The axis-aligned bounds of the world corners.
  Rect worldRect() const;
  // The same for this rectangle at hand: worldRect() is WorldRectOf(rect()).
  Rect WorldRectOf(const Rect& local) const;

  // A world (screen) point in this rectangle's local units, and whether it lies inside.
  glm::vec2 WorldToLocal(glm::vec2 world) const;
  bool ContainsWorldPoint(glm::vec2 world) const;

  // The parent's RectTransform, or null at a root or under a plain object.
  RectTransform* parentRect() const;

  // Counts, since launch, the changes that can move what the frame's layout places: a
  // RectTransform, canvas or layout group made or gone, anchors, pivot or size set. With the
  // parent moves and the activity changes of the core, a layout can tell nothing changed.
  static std::uint64_t layoutChanges() { return layoutChanges_; }
  static void CountLayoutChange() { ++layoutChanges_; }

  // Brings the Transform's local position up to date with the parent's rectangle (the
  // canvas calls this once a frame, parents before children).
  void Sync();
  // The same for the parent's rectangle at hand (as for RectWithin).
  void SyncWithin(const Rect* parentRect);

 private:
  glm::vec2 AnchorReference() const;
  glm::vec2 AnchorReferenceWithin(const Rect* parentRect) const;
  glm::vec2 PlacedReference() const;
  void MoveTo(glm::vec2 anchoredPosition);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  // The anchor reference point the local position was last placed against, and the parent
  // it belongs to: a reparent keeps the world place, a parent resize keeps the offset.
  glm::vec2 placedRef_{0.0f};
  ObjectId placedParent_;
  bool placed_ = false;
  static inline std::uint64_t layoutChanges_ = 0;
};

}  // namespace engine
