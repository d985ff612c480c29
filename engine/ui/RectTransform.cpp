/*
 * Works out a rectangle from its parent's rectangle, the anchors, the pivot and the size delta,
 * and keeps the Transform's local position in step with them. The anchored position is not stored:
 * it is the local position minus the reference point last placed against, so that remembered point
 * must stay paired with the position. Setters of anchors, pivot and size therefore read the
 * anchored position, change their fields, count a layout change and end in MoveTo, which syncs
 * before it writes. The variants ending in Within take the parent's rectangle from the caller and
 * so avoid the walk up the hierarchy.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// A root gives the default id, so becoming a root also counts as a change of parent. Comparing ids
// never touches the earlier parent, which may be gone.
ObjectId ParentId(const Transform& t) {
  const Transform* p = t.parent();
  return p ? p->gameObject().id() : ObjectId{};
}

}  // namespace

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  auto& rect = object->AddComponent<RectTransform>();
  rect.Sync();
  return rect;
}

RectTransform* RectTransform::parentRect() const {
  const Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Recurses through the parents until one has no RectTransform, so the cost grows with depth.
Rect RectTransform::rect() const {
  const RectTransform* p = parentRect();
  if (!p) return RectWithin(nullptr);
  const Rect pr = p->rect();
  return RectWithin(&pr);
}

Rect RectTransform::RectWithin(const Rect* parentRect) const {
  const glm::vec2 parentSize = parentRect ? parentRect->size() : glm::vec2(0.0f);
  // A parent 200 wide with anchors 0 to 1 and a size delta of -20 gives 180; a pivot of 0.5 then
  // puts the left edge at -90. Without a parent rectangle the size delta is the whole size.
  const glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  const glm::vec2 min = -pivot_ * size;
  return Rect{min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
  const RectTransform* p = parentRect();
  if (!p) return AnchorReferenceWithin(nullptr);
  const Rect pr = p->rect();
  return AnchorReferenceWithin(&pr);
}

glm::vec2 RectTransform::AnchorReferenceWithin(const Rect* parentRect) const {
  if (!parentRect) return glm::vec2(0.0f);
  const Rect& pr = *parentRect;
  // The pivot picks a point between the anchors. For a parent from -100 to 100, anchors 0.25 and
  // 0.75 and a pivot of 0.5 give the fraction 0.5, so the reference is 0.
  return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// After a parent resize this still gives the old reference until Sync runs, which matches the
// local position that has not been shifted yet.
glm::vec2 RectTransform::PlacedReference() const {
  // Until Sync runs after a reparent, the place on screen is what was kept.
  if (!placed_ || placedParent_ != ParentId(transform())) return AnchorReference();
  return placedRef_;
}

void RectTransform::Sync() {
  const RectTransform* p = parentRect();
  if (!p) return SyncWithin(nullptr);
  const Rect pr = p->rect();
  SyncWithin(&pr);
}

void RectTransform::SyncWithin(const Rect* parentRect) {
  const ObjectId parent = ParentId(transform());
  const glm::vec2 ref = AnchorReferenceWithin(parentRect);
  // Only a moved reference under the same parent shifts the object: from 50 to 80, a local x of 60
  // becomes 90 and the anchored x stays 10. A first placement or a new parent just records the
  // reference.
  if (placed_ && parent == placedParent_ && ref != placedRef_) {
    glm::vec3 p = transform().localPosition();
    p.x += ref.x - placedRef_.x;
    p.y += ref.y - placedRef_.y;
    transform().SetLocalPosition(p);
  }
  placed_ = true;
  placedParent_ = parent;
  placedRef_ = ref;
}

glm::vec2 RectTransform::anchoredPosition() const {
  const glm::vec3 p = transform().localPosition();
  return glm::vec2(p.x, p.y) - PlacedReference();
}

void RectTransform::MoveTo(glm::vec2 anchored) {
  // Sync must come first: it refreshes `placedRef_` for fields a setter has just changed, and the
  // target is built on it.
  Sync();
  const glm::vec3 p = transform().localPosition();
  const glm::vec2 target = placedRef_ + anchored;
  if (p.x != target.x || p.y != target.y) transform().SetLocalPosition({target.x, target.y, p.z});
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  MoveTo(position);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  SetAnchors(anchor, anchorMax_);
}
void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // Read before the fields change: with no valid placement the reference comes from the current
  // anchors and pivot, and new values would give another position.
  const glm::vec2 kept = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  CountLayoutChange();
  MoveTo(kept);
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  const glm::vec2 kept = anchoredPosition();
  pivot_ = pivot;
  CountLayoutChange();
  MoveTo(kept);
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
  const glm::vec2 kept = anchoredPosition();
  sizeDelta_ = size;
  CountLayoutChange();
  MoveTo(kept);
}

glm::vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMin();
  // The upper right corner stays put. With a pivot of 0.5, raising the offset by 10 shrinks a size
  // delta of 100 to 90 and moves the pivot by 5.
  const glm::vec2 anchored = anchoredPosition() + change * (glm::vec2(1.0f) - pivot_);
  sizeDelta_ -= change;
  CountLayoutChange();
  MoveTo(anchored);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMax();
  // The mirror case: the lower left corner stays, so the pivot moves by its own fraction of the
  // change.
  const glm::vec2 anchored = anchoredPosition() + change * pivot_;
  sizeDelta_ += change;
  CountLayoutChange();
  MoveTo(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  glm::vec2 parentSize{0.0f};
  if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
  glm::vec2 delta = sizeDelta_;
  // To be 200 wide in a parent of 300 with anchors 0 to 1, the delta is -100; with equal anchors
  // it is the size itself.
  delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

namespace {

std::array<glm::vec3, 4> CornersOf(const Rect& r) {
  return {glm::vec3{r.x, r.y, 0.0f}, glm::vec3{r.x, r.yMax(), 0.0f},
          glm::vec3{r.xMax(), r.yMax(), 0.0f}, glm::vec3{r.xMax(), r.y, 0.0f}};
}

std::array<glm::vec3, 4> ToWorld(std::array<glm::vec3, 4> corners, const glm::mat4& m) {
  for (glm::vec3& c : corners) c = glm::vec3(m * glm::vec4(c, 1.0f));
  return corners;
}

}  // namespace

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  return CornersOf(rect());
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  return ToWorld(GetLocalCorners(), transform().localToWorldMatrix());
}

Rect RectTransform::worldRect() const {
  return WorldRectOf(rect());
}

Rect RectTransform::WorldRectOf(const Rect& local) const {
  const auto corners = ToWorld(CornersOf(local), transform().localToWorldMatrix());
  glm::vec2 lo{corners[0]}, hi{corners[0]};
  for (const glm::vec3& c : corners) {
    lo = glm::min(lo, glm::vec2(c));
    hi = glm::max(hi, glm::vec2(c));
  }
  return Rect::MinMax(lo, hi);
}

glm::vec2 RectTransform::WorldToLocal(glm::vec2 world) const {
  // The point is taken at world z 0 and the local z is dropped.
  return glm::vec2(transform().InverseTransformPoint({world.x, world.y, 0.0f}));
}

bool RectTransform::ContainsWorldPoint(glm::vec2 world) const {
  const glm::vec2 p = WorldToLocal(world);
  const Rect r = rect();
  // Edges count as inside, so a point on the edge two rectangles share hits both.
  return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

}  // namespace engine
